#pragma once
// Builds objects from scene and template JSON files.
//
// File form:
//   { "objects": [ OBJECT, ... ] }                      (a scene: its root objects)
//   { "root": OBJECT }                                  (a template: one root object)
//   OBJECT = { "name": "Enemy", "active": true, "tag": "Enemy", "layer": 9,
//              "position": [x,y,z], "rotation": [x,y,z] (Euler degrees) or [x,y,z,w],
//              "scale": [x,y,z],
//              "template": "Name"          (optional: start from a template's root and
//                                           override what this object lists),
//              "components": [ { "type": "TypeName", "enabled": true,
//                                "fields": { "field": VALUE, ... } }, ... ],
//              "children": [ OBJECT, ... ] }
// A component of a type the template root already has overrides that component's fields.
// Every reference is resolved after every object exists and before any Awake; the first unknown
// type, unknown field, wrongly typed value or dangling reference refuses the whole file.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace vantage {

/// A file that could not be built: names the file, the object path and the field.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string objectPath, std::string field, std::string what);
    const std::string file, objectPath, field, problem;
};

class SceneLoader {
public:
    /// Builds every object of the scene file (inactive ones stay inactive). Throws ContentError;
    /// then nothing of the file is left in the world. Returns the roots.
    static std::vector<GameObject*> LoadSceneFile(const std::string& sceneName);
    /// Builds a scene from parsed JSON; `fileLabel` names it in errors.
    static std::vector<GameObject*> LoadSceneJson(const Json& scene, const std::string& fileLabel,
                                                  const std::string& sceneName);
    /// Parses and checks a scene file without keeping anything (for content checks).
    static void Validate(const std::string& sceneName);
};

/// Run-time instantiation of template files (parsed once, then cached).
class Templates {
public:
    /// A new instance at a world position and rotation, optionally under a parent (the
    /// position and rotation are then still world values). A template that does not exist or
    /// cannot be built gives nullptr and an error line naming the file, object and field.
    static GameObject* Instantiate(const TemplateRef& ref, const Vec3& position,
                                   const Quat& rotation, Transform* parent = nullptr);
    static GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr);
    static bool Exists(const std::string& name);
    static const Json& Load(const std::string& name);  // throws ContentError
    /// Builds and discards an instance; throws ContentError (for content checks).
    static void Validate(const std::string& name);
    static void ClearCache();
};

}  // namespace vantage
