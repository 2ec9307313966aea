// Every particle emitter and decal in a scene or template names a texture that exists (a plain
// square of light or a grey square on a wall is a content fault, not a look), and the decal an
// emitter leaves where its particles land is a template that exists.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "game/tools/EffectContentChecks.h"

namespace vantage {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

void CheckComponents(const std::string& file, const Json& value, const std::string& path,
                     const ContentChecks::Report& report) {
    if (value.is_array()) {
        for (const Json& v : value) CheckComponents(file, v, path, report);
        return;
    }
    if (!value.is_object()) return;
    const std::string here = value.contains("name") && value["name"].is_string()
                                 ? (path.empty() ? "" : path + "/") + value["name"].get<std::string>()
                                 : path;
    const std::string type = value.contains("type") && value["type"].is_string() ? value["type"].get<std::string>() : "";
    if ((type == "ParticleEmitter" || type == "Decal") && value.contains("fields") && value["fields"].is_object()) {
        const Json& f = value["fields"];
        const std::string texture = f.contains("texture") && f["texture"].is_string() ? f["texture"].get<std::string>() : "";
        const std::string at = file + " " + (here.empty() ? "." : here) + " " + type;
        if (texture.empty())
            report(at + ": names no texture");
        else if (!Assets::IsSafeRelative(texture) || !fs::is_regular_file(Assets::Path(texture)))
            report(at + ": texture " + texture + " does not exist");
        if (f.contains("groundDecal") && f["groundDecal"].is_string()) {
            const std::string decal = f["groundDecal"].get<std::string>();
            if (!decal.empty() && !fs::is_regular_file(Assets::TemplatePath(decal)))
                report(at + ": ground decal template " + decal + " does not exist");
        }
    }
    for (const auto& [key, child] : value.items())
        if (child.is_object() || child.is_array()) CheckComponents(file, child, here, report);
}

}  // namespace

void CheckEffectTextures(const ContentChecks::Report& report) {
    std::vector<std::string> files;
    for (const char* folder : {"templates", "scenes"}) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(Assets::Path(folder), ec))
            if (e.is_regular_file() && e.path().extension() == ".json")
                files.push_back(std::string(folder) + "/" + fs::relative(e.path(), Assets::Path(folder)).generic_string());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        Json doc;
        if (!Assets::LoadJson(file, doc).empty()) continue;  // the loader's to report
        CheckComponents(file, doc, "", report);
    }
}

void RegisterEffectContentChecks() { ContentChecks::Register("effects", CheckEffectTextures); }

}  // namespace vantage
