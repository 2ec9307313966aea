#pragma once
// Turns the object form of scene and template files into objects, in two passes: create every
// object and component, then set every field (so references can point anywhere in the file).
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/scene/SceneLoader.h"

namespace vantage {

class SceneBuilder {
public:
    SceneBuilder(std::string fileLabel, std::string sceneName);
    ~SceneBuilder();  // on an error, destroys what it built

    /// Pass one for a root object of a scene.
    GameObject* BuildSceneRoot(const Json& object);
    /// Pass one for a template's root, under `parent`; its paths resolve from this root.
    /// `depth` is the nesting of the object the template stands for: the limit on nesting
    /// counts across template boundaries.
    GameObject* BuildTemplateRoot(const Json& templateFile, const std::string& templateName,
                                  Transform* parent, int depth = 0);

    /// Deepest nesting of objects, templates included.
    static constexpr int kMaxDepth = 64;
    /// Most objects one scene or template may build, templates included.
    static constexpr size_t kMaxObjects = 200000;
    /// Pass two, then the types' requirements (TypeBuilder::Require); throws ContentError.
    void SetFields();
    /// Keeps what was built (call after SetFields).
    void Commit() { committed_ = true; }
    const std::vector<GameObject*>& Roots() const { return roots_; }

private:
    class Context;
    struct Pending {
        Component* component;
        std::string objectPath;
        const Json* fields;
        const Context* context;
        std::string file;
    };

    GameObject* BuildObject(const Json& object, Transform* parent, const Context& ctx,
                            const std::string& file, int depth);
    void ApplyObjectValues(GameObject& o, const Json& object, const std::string& file);
    void AddComponents(GameObject& o, const Json& object, const Context& ctx, const std::string& file);
    void CheckRequirements() const;
    [[noreturn]] void Fail(const std::string& file, const GameObject* o, const std::string& field,
                           const std::string& what) const;

    std::string file_;
    std::string sceneName_;
    std::vector<GameObject*> roots_;
    std::vector<ObjectHandle> created_;
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<Context>> contexts_;
    std::vector<std::string> templateChain_;  // the templates being built, outermost first
    size_t objectCount_ = 0;
    bool committed_ = false;
};

}  // namespace vantage
