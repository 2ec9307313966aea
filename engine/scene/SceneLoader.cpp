/*
 * Turns scene and template JSON into live objects in two passes. The first pass creates the
 * objects, sets tag, layer and transform, adds components and queues every "fields" block;
 * SetFields then decodes the queue, when the objects that fields may refer to exist. LoadSceneJson
 * runs both passes between BeginBuild and EndBuild and commits only at the end. A builder that
 * goes out of scope uncommitted destroys what it made, so a ContentError thrown anywhere on the
 * way undoes the load. The queue holds pointers into the JSON, which must therefore outlive
 * SetFields.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneBuilder.h"

namespace vantage {

// The base class is initialised before the members, so the message is put together before the
// strings are moved from. An empty path or field drops its part of the text. With all four given
// it reads: scenes/a.json: object "Enemy", field "layer": expected a whole number 0..31.
ContentError::ContentError(std::string f, std::string path, std::string fld, std::string what)
    : std::runtime_error(f + (path.empty() ? "" : ": object \"" + path + "\"") +
                         (fld.empty() ? "" : ", field \"" + fld + "\"") + ": " + what),
      file(std::move(f)), objectPath(std::move(path)), field(std::move(fld)), problem(std::move(what)) {}

// ---- the path context ------------------------------------------------------------------------

class SceneBuilder::Context : public FieldContext {
public:
    // A scene context resolves from the builder's roots; a template context from its root.
    Context(const SceneBuilder& b, ObjectHandle templateRoot) : builder_(b), root_(templateRoot) {}
    // Must be called before SetFields reads a field through this context; until then the context
    // resolves like a scene's.
    void SetRoot(ObjectHandle root) { root_ = root; }
    GameObject* ResolveObject(const std::string& path) const override {
        // Generation 0 marks a handle that was never set, which means a scene context. A template
        // context looks only below its own root and never falls back to the scene or the world.
        if (root_.Id().generation != 0) {
            GameObject* r = root_.Get();
            if (!r) return nullptr;
            if (Transform* t = r->transform().Find(path)) return &t->gameObject();
            return nullptr;
        }
        std::string_view p(path);
        // For "Enemy/Gun" the slash is at 5, so the root name is "Enemy" and "Gun" is looked up
        // below it. Without a slash, substr takes the whole path and the root itself is the
        // answer.
        const size_t slash = p.find('/');
        const std::string_view first = p.substr(0, slash);
        for (GameObject* r : builder_.roots_) {
            if (r->Name() != first) continue;
            if (slash == std::string_view::npos) return r;
            // A miss here doesn't end the search: root names may repeat, so the next root of the
            // same name is tried.
            if (Transform* t = r->transform().Find(p.substr(slash + 1))) return &t->gameObject();
        }
        return Runtime::Get().GetWorld().FindByPath(path);  // objects that survived a load
    }
    bool TemplateExists(const std::string& name) const override { return Templates::Exists(name); }
    bool AssetExists(const std::string& path) const override {
        // The error_code overload keeps a failing file system query from throwing; it just counts
        // as not existing.
        std::error_code ec;
        return Assets::IsSafeRelative(path) && std::filesystem::exists(Assets::Path(path), ec);
    }
    std::string LoadAssetJson(const std::string& path, Json& out) const override {
        return Assets::LoadJson(path, out);
    }

private:
    const SceneBuilder& builder_;
    ObjectHandle root_;
};

// ---- building --------------------------------------------------------------------------------

SceneBuilder::SceneBuilder(std::string fileLabel, std::string sceneName)
    : file_(std::move(fileLabel)), sceneName_(std::move(sceneName)) {}

// Rolls back a build that was not committed. The first pass destroys objects without a parent,
// newest first. The second takes what is left, such as a template root built under a parent that
// was there before the build. Going through handles matters because a template root is recorded
// twice and an object may already be gone when its turn comes.
SceneBuilder::~SceneBuilder() {
    if (committed_) return;
    World& w = Runtime::Get().GetWorld();
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
        if (GameObject* o = it->Get(); o && !o->transform().Parent()) w.DestroyImmediate(o);
    for (auto& h : created_)
        if (GameObject* o = h.Get()) w.DestroyImmediate(o);
}

// Never returns, so callers may use the value they have just checked without an else branch.
void SceneBuilder::Fail(const std::string& file, const GameObject* o, const std::string& field,
                        const std::string& what) const {
    throw ContentError(file, o ? o->Path() : std::string(), field, what);
}

GameObject* SceneBuilder::BuildSceneRoot(const Json& object) {
    // Contexts are held by pointer in contexts_ because queued fields keep their addresses until
    // SetFields, while the vector may grow.
    contexts_.push_back(std::make_unique<Context>(*this, ObjectHandle()));
    GameObject* root = BuildObject(object, nullptr, *contexts_.back(), file_, 0);
    // The root is listed only after its whole tree is built, so scene paths can't be resolved
    // reliably before SetFields.
    roots_.push_back(root);
    return root;
}

GameObject* SceneBuilder::BuildTemplateRoot(const Json& templateFile, const std::string& templateName,
                                            Transform* parent, int depth) {
    const std::string file = "templates/" + templateName + ".json";
    // templateChain_ holds just the templates being built at this moment. If A contains B and B
    // contains A, the second A is found in the chain and the message ends in "A -> B -> A". Using
    // one template twice side by side is fine, since each is popped when finished.
    if (std::find(templateChain_.begin(), templateChain_.end(), templateName) != templateChain_.end()) {
        // Named from the file being loaded, where the chain begins.
        std::string chain;
        for (const std::string& t : templateChain_) chain += t + " -> ";
        throw ContentError(file_, parent ? parent->gameObject().Path() : "", "template",
                           "templates contain each other: " + chain + templateName);
    }
    if (!templateFile.is_object() || !templateFile.contains("root") || !templateFile["root"].is_object())
        throw ContentError(file, "", "root", "a template needs a \"root\" object");
    // The context needs the root's handle, which exists only once the root does: build with a
    // placeholder context, then point it at the root.
    auto ctx = std::make_unique<Context>(*this, ObjectHandle());
    Context* raw = ctx.get();
    contexts_.push_back(std::move(ctx));
    templateChain_.push_back(templateName);
    GameObject* root = BuildObject(templateFile["root"], parent, *raw, file, depth);
    templateChain_.pop_back();
    raw->SetRoot(root->Handle());
    return root;
}

// Touches only what the JSON lists. On an object that came from a template, an absent key thus
// keeps the template's value.
void SceneBuilder::ApplyObjectValues(GameObject& o, const Json& j, const std::string& file) {
    // The codecs' Read takes a context, but positions, rotations and scales hold no references, so
    // a stub that finds nothing will do.
    struct NoRefs : FieldContext {
        GameObject* ResolveObject(const std::string&) const override { return nullptr; }
        bool TemplateExists(const std::string&) const override { return false; }
        bool AssetExists(const std::string&) const override { return false; }
    } noRefs;
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) Fail(file, &o, "tag", "expected a string");
        o.SetTag(j["tag"].get<std::string>());
    }
    if (j.contains("layer")) {
        // The kind is tested before get<int>, which would throw the JSON library's own exception
        // on a string instead of a ContentError. 0 and 31 pass, 32 is refused.
        if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 || j["layer"].get<int>() > 31)
            Fail(file, &o, "layer", "expected a whole number 0..31");
        o.SetLayer(j["layer"].get<int>());
    }
    if (j.contains("position")) {
        Vec3 p;
        std::string err = FieldCodec<Vec3>::Read(j["position"], p, noRefs);
        if (!err.empty()) Fail(file, &o, "position", err);
        o.transform().SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        Quat q;
        std::string err = FieldCodec<Quat>::Read(j["rotation"], q, noRefs);
        if (!err.empty()) Fail(file, &o, "rotation", err);
        o.transform().SetLocalRotation(q);
    }
    if (j.contains("scale")) {
        Vec3 s;
        std::string err = FieldCodec<Vec3>::Read(j["scale"], s, noRefs);
        if (!err.empty()) Fail(file, &o, "scale", err);
        o.transform().SetLocalScale(s);
    }
}

// Adds or finds each listed component and sets its enabled flag at once, but leaves its fields for
// SetFields, as they may name objects that are not built yet.
void SceneBuilder::AddComponents(GameObject& o, const Json& j, const Context& ctx, const std::string& file) {
    if (!j.contains("components")) return;
    if (!j["components"].is_array()) Fail(file, &o, "components", "expected an array");
    for (const Json& cj : j["components"]) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            Fail(file, &o, "components", "each component needs a \"type\" name");
        const std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        if (!info) Fail(file, &o, "components", "unknown component type \"" + type + "\"");
        // A type the object already has (from its template) is overridden, not added twice.
        Component* c = nullptr;
        // The exact dynamic type is compared, so a derived component doesn't count as its base.
        // Two entries of one type in the same list also end up on a single component.
        for (const auto& existing : o.Components())
            if (std::type_index(typeid(*existing)) == info->type) {
                c = existing.get();
                break;
            }
        if (!c) c = info->add(o);
        for (const auto& [key, value] : cj.items()) {
            if (key == "type" || key == "fields") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) Fail(file, &o, type + ".enabled", "expected true or false");
                c->SetEnabled(value.get<bool>());
                continue;
            }
            // Unknown keys are refused so that a field written beside "fields" instead of inside
            // it doesn't go unnoticed.
            Fail(file, &o, type + "." + key, "unknown component key (fields go in \"fields\")");
        }
        if (cj.contains("fields")) {
            if (!cj["fields"].is_object()) Fail(file, &o, type, "\"fields\" must be an object");
            // Queue order decides who wins. A template's fields are queued while its root is
            // built, before those of the object using it: with speed 5 in the template and 8 in
            // the scene, SetFields writes 5 and then 8. The path is stored as text, so it shows
            // the object's name as it is now, before an outer object renames it.
            pending_.push_back({c, o.Path(), &cj["fields"], &ctx, file});
        }
    }
}

GameObject* SceneBuilder::BuildObject(const Json& j, Transform* parent, const Context& ctx,
                                      const std::string& file, int depth) {
    // Limit errors are reported against the file being loaded, with the nested template added when
    // the limit was passed inside one.
    const std::string in = file == file_ ? "" : " in " + file;
    // A template root is built at the depth of the object that names it, so only "children" add
    // levels.
    if (depth > kMaxDepth)
        throw ContentError(file_, "", "children",
                           "objects nest deeper than " + std::to_string(kMaxDepth) + " levels (templates included)" + in);
    // Counts calls, so an object made from a template counts once for itself and once for the
    // template's root.
    if (++objectCount_ > kMaxObjects)
        throw ContentError(file_, "", "children",
                           "more than " + std::to_string(kMaxObjects) + " objects (templates included)" + in);
    if (!j.is_object()) throw ContentError(file, parent ? parent->gameObject().Path() : "", "", "an object must be a JSON object");
    // A nameless object can't give its own path, so the error shows its place as "Parent/?".
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        throw ContentError(file, parent ? parent->gameObject().Path() + "/?" : "?", "name", "every object needs a name");
    const std::string name = j["name"].get<std::string>();
    // A misspelt key such as "positon" stops the load rather than being silently ignored.
    for (const auto& [key, _] : j.items()) {
        static const char* known[] = {"name", "active", "tag", "layer", "position", "rotation", "scale",
                                      "template", "components", "children"};
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            throw ContentError(file, (parent ? parent->gameObject().Path() + "/" : "") + name, key, "unknown object key");
    }

    GameObject* o = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) throw ContentError(file, name, "template", "expected a template name");
        const std::string tname = j["template"].get<std::string>();
        if (!Templates::Exists(tname))
            throw ContentError(file, (parent ? parent->gameObject().Path() + "/" : "") + name, "template",
                               "no template \"" + tname + "\"");
        // The template is built completely first and this object's values are laid over it below.
        // Its "children" are added to the template's own, not put in their place.
        o = BuildTemplateRoot(Templates::Load(tname), tname, parent, depth);
        o->SetName(name);
    } else {
        o = Runtime::Get().GetWorld().CreateObject(name, parent);
    }
    // Recorded before the steps below that can throw, so the destructor can find the object.
    created_.push_back(o->Handle());
    o->SetSceneName(sceneName_);
    ApplyObjectValues(*o, j, file);
    // Uses the context and label of the file this object is written in. References in a scene's
    // overrides resolve from the scene's roots, while the template's own fields keep the
    // template's context.
    AddComponents(*o, j, ctx, file);
    if (j.contains("children")) {
        if (!j["children"].is_array()) Fail(file, o, "children", "expected an array");
        for (const Json& child : j["children"]) BuildObject(child, &o->transform(), ctx, file, depth + 1);
    }
    // Comes last, when components and children are in place. If absent, a template's own setting
    // stands.
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) Fail(file, o, "active", "expected true or false");
        o->SetActive(j["active"].get<bool>());
    }
    return o;
}

// Must run after the last root is built. Entries are applied in queue order, and a reader reports
// success with an empty string.
void SceneBuilder::SetFields() {
    for (const Pending& p : pending_) {
        const TypeInfo* info = TypeRegistry::Get().Of(*p.component);
        const std::string type = info ? info->name : "?";
        for (const auto& [key, value] : p.fields->items()) {
            const FieldInfo* f = info ? info->FindField(key) : nullptr;
            if (!f) throw ContentError(p.file, p.objectPath, type + "." + key, "unknown field of " + type);
            const std::string err = f->read(*p.component, value, *p.context);
            if (!err.empty()) throw ContentError(p.file, p.objectPath, type + "." + key, err);
        }
    }
    // Requirements are checked only after all fields are written, so a template may leave a
    // required field for the scene to fill in.
    CheckRequirements();
}

void SceneBuilder::CheckRequirements() const {
    for (const ObjectHandle& h : created_) {
        const GameObject* o = h.Get();
        if (!o) continue;
        for (const auto& c : o->Components()) {
            const TypeInfo* info = TypeRegistry::Get().Of(*c);
            if (!info) continue;
            // A broken requirement is reported against the loaded file even when the object came
            // from a template, because the final value may come from either.
            for (const FieldRequirement& r : info->requirements)
                if (!r.holds(*c)) throw ContentError(file_, o->Path(), info->name + "." + r.field, r.message);
        }
    }
}

// ---- scene files -----------------------------------------------------------------------------

static Json ParseFile(const std::filesystem::path& path, const std::string& label) {
    // Missing, unreadable and malformed files each become a ContentError that carries only the
    // label, since no object or field is known yet.
    std::string text;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw ContentError(label, "", "", "no such file");
    if (!Assets::ReadText(path, text)) throw ContentError(label, "", "", "the file cannot be read");
    Json j;
    std::string error;
    if (!JsonText::Parse(text, j, error)) throw ContentError(label, "", "", error);
    return j;
}

std::vector<GameObject*> SceneLoader::LoadSceneJson(const Json& scene, const std::string& fileLabel,
                                                    const std::string& sceneName) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw ContentError(fileLabel, "", "objects", "a scene needs an \"objects\" array");
    World& world = Runtime::Get().GetWorld();
    world.BeginBuild();
    try {
        // The builder lives inside the try block, so on a throw its destructor removes the objects
        // before the handler calls EndBuild.
        SceneBuilder builder(fileLabel, sceneName);
        for (const Json& o : scene["objects"]) builder.BuildSceneRoot(o);
        builder.SetFields();
        builder.Commit();
        std::vector<GameObject*> roots = builder.Roots();
        // Ending the build can run scene code that destroys objects. Roots are kept as handles
        // across it, and those that are gone are left out of the result.
        std::vector<ObjectHandle> handles(roots.begin(), roots.end());
        world.EndBuild();
        roots.clear();
        for (const auto& h : handles)
            if (GameObject* o = h.Get()) roots.push_back(o);
        return roots;
    } catch (...) {
        world.EndBuild();
        throw;
    }
}

std::vector<GameObject*> SceneLoader::LoadSceneFile(const std::string& sceneName) {
    const std::string label = "scenes/" + sceneName + ".json";
    if (!Assets::IsSafeRelative(sceneName)) throw ContentError(label, "", "", "not a scene name");
    // This local keeps the JSON alive for the whole build, as the queued field pointers need.
    const Json j = ParseFile(Assets::ScenePath(sceneName), label);
    return LoadSceneJson(j, label, sceneName);
}

void SceneLoader::Validate(const std::string& sceneName) {
    // A private world, and no Awake: nothing of the check reaches the running game or the store.
    Runtime probe;
    const std::string label = "scenes/" + sceneName + ".json";
    if (!Assets::IsSafeRelative(sceneName)) throw ContentError(label, "", "", "not a scene name");
    const Json j = ParseFile(Assets::ScenePath(sceneName), label);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw ContentError(label, "", "objects", "a scene needs an \"objects\" array");
    probe.GetWorld().BeginBuild();
    try {
        // Never committed: the objects are destroyed when this block ends, before EndBuild.
        // Success simply means that nothing was thrown.
        SceneBuilder builder(label, sceneName);
        for (const Json& o : j["objects"]) builder.BuildSceneRoot(o);
        builder.SetFields();
    } catch (...) {
        probe.GetWorld().EndBuild();
        throw;
    }
    probe.GetWorld().EndBuild();
}

// Reads from disk on each call and doesn't check the name; Templates::Load does both the checking
// and the caching.
Json ParseTemplateFile(const std::string& name) {
    return ParseFile(Assets::TemplatePath(name), "templates/" + name + ".json");
}

}  // namespace vantage
