/*
 * Keeps a list of named checks, runs them in order of registration and gathers what they report as
 * text.
 */
#include "engine/scene/ContentChecks.h"

#include <exception>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace vantage {

namespace {
std::vector<std::pair<std::string, ContentChecks::Check>>& Checks() {
    static std::vector<std::pair<std::string, ContentChecks::Check>> checks;
    return checks;
}
}  // namespace

void ContentChecks::Register(const std::string& name, Check check) {
    // Registering a name again replaces its check in place, so a name never runs twice.
    for (auto& [n, c] : Checks())
        if (n == name) {
            c = std::move(check);
            return;
        }
    Checks().emplace_back(name, std::move(check));
}

std::vector<std::string> ContentChecks::RunAll() {
    std::vector<std::string> violations;
    for (const auto& [name, check] : Checks()) {
        const std::string prefix = name;
        try {
            check([&](const std::string& v) { violations.push_back(prefix + ": " + v); });
        } catch (const std::exception& e) {
            // A check that throws ends there, but what it reported before is kept and the
            // remaining checks still run.
            violations.push_back(prefix + ": " + e.what());
        }
    }
    return violations;
}

void ContentChecks::CheckScene(const std::string& scene, const Report& report, const std::function<void(World&)>& check) {
    if (!SceneManager::SceneExists(scene)) {
        report("no scene \"" + scene + "\"");
        return;
    }
    // The scratch runtime ends with this function, so the check must not keep pointers into its
    // world.
    Runtime scratch;
    SceneLoader::LoadSceneFile(scene);
    check(scratch.GetWorld());
}

}  // namespace vantage
