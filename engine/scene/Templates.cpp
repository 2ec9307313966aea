/*
 * Creates template instances at run time from a cache of parsed files, which scene loading shares
 * through Load. Instantiate checks the name, then Build runs a SceneBuilder over the cached JSON
 * inside a world build. Load and Validate throw ContentError, while Instantiate logs it and
 * returns null.
 */
#include <map>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneLoader.h"

namespace vantage {

Json ParseTemplateFile(const std::string& name);  // SceneLoader.cpp

namespace {
// A std::map keeps its elements in place as others are added, so references from Load survive
// nested templates being loaded.
std::map<std::string, Json>& Cache() {
    static std::map<std::string, Json> cache;
    return cache;
}

// Without `keep` the builder is never committed, so it destroys the instance on leaving the block
// and the result is null.
GameObject* Build(const std::string& name, Transform* parent, bool keep) {
    World& world = Runtime::Get().GetWorld();
    world.BeginBuild();
    try {
        SceneBuilder builder("templates/" + name + ".json", "");
        GameObject* root = builder.BuildTemplateRoot(Templates::Load(name), name, parent);
        builder.SetFields();
        if (keep) builder.Commit();
        // Code run when the build ends may destroy the new root; the handle then gives null
        // instead of a dangling pointer.
        ObjectHandle h = root;
        world.EndBuild();
        return keep ? h.Get() : nullptr;
    } catch (...) {
        world.EndBuild();
        throw;
    }
}
}  // namespace

bool Templates::Exists(const std::string& name) {
    // A cached template counts as existing even if its file has since been removed.
    if (Cache().count(name)) return true;
    std::error_code ec;
    return Assets::IsSafeRelative(name) && std::filesystem::is_regular_file(Assets::TemplatePath(name), ec);
}

const Json& Templates::Load(const std::string& name) {
    auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    if (!Assets::IsSafeRelative(name))
        throw ContentError("templates/" + name + ".json", "", "", "not a template name");
    // A file that fails to parse throws before it is cached, so the next call reads it again.
    Json j = ParseTemplateFile(name);
    return Cache().emplace(name, std::move(j)).first->second;
}

GameObject* Templates::Instantiate(const TemplateRef& ref, Transform* parent) {
    if (ref.Empty()) {
        Log::Error("an empty template reference was instantiated");
        return nullptr;
    }
    try {
        if (!Exists(ref.name)) {
            Log::Errorf("no template \"{}\"", ref.name);
            return nullptr;
        }
        return Build(ref.name, parent, true);
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

GameObject* Templates::Instantiate(const TemplateRef& ref, const Vec3& position, const Quat& rotation,
                                   Transform* parent) {
    // Place before the build ends so Awake and OnEnable see the final placement.
    if (ref.Empty() || !Exists(ref.name)) return Instantiate(ref, parent);
    World& world = Runtime::Get().GetWorld();
    world.BeginBuild();
    // Instantiate turns a ContentError into null, so the EndBuild that matches the outer
    // BeginBuild is still reached.
    GameObject* o = Instantiate(ref, parent);
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    world.EndBuild();
    return o;
}

void Templates::Validate(const std::string& name) {
    Runtime probe;
    Build(name, nullptr, false);
}

// Must not run during a build, because queued fields point into the cached JSON.
void Templates::ClearCache() { Cache().clear(); }

}  // namespace vantage
