// Every particle emitter and decal in a scene or template names a texture that exists (a plain
// square of light or a grey square on a wall is a content fault, not a look), and the decal an
// emitter leaves where its particles land is a template that exists. An object with a
// DistortionEffect draws with a renderer of its own whose texture (the distortion map) exists:
// without one it bends nothing.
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

std::string TypeOf(const Json& component) {
    return component.is_object() && component.contains("type") && component["type"].is_string()
               ? component["type"].get<std::string>()
               : "";
}

void CheckTexture(const Json& fields, const std::string& at, const ContentChecks::Report& report) {
    const std::string texture =
        fields.is_object() && fields.contains("texture") && fields["texture"].is_string() ? fields["texture"].get<std::string>() : "";
    if (texture.empty())
        report(at + ": names no texture");
    else if (!Assets::IsSafeRelative(texture) || !fs::is_regular_file(Assets::Path(texture)))
        report(at + ": texture " + texture + " does not exist");
}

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
    const std::string type = TypeOf(value);
    const std::string at = file + " " + (here.empty() ? "." : here) + " " + type;
    if ((type == "ParticleEmitter" || type == "Decal") && value.contains("fields") && value["fields"].is_object()) {
        const Json& f = value["fields"];
        CheckTexture(f, at, report);
        if (f.contains("groundDecal") && f["groundDecal"].is_string()) {
            const std::string decal = f["groundDecal"].get<std::string>();
            if (!decal.empty() && !fs::is_regular_file(Assets::TemplatePath(decal)))
                report(at + ": ground decal template " + decal + " does not exist");
        }
    }
    if (value.contains("components") && value["components"].is_array()) {
        const Json& components = value["components"];
        if (std::any_of(components.begin(), components.end(), [](const Json& c) { return TypeOf(c) == "DistortionEffect"; })) {
            const auto drawer = std::find_if(components.begin(), components.end(), [](const Json& c) {
                const std::string t = TypeOf(c);
                return t == "MeshRenderer" || t == "SpriteRenderer" || t == "Billboard";
            });
            const std::string where = file + " " + (here.empty() ? "." : here) + " DistortionEffect";
            if (drawer == components.end())
                report(where + ": no renderer on its object to draw the distortion with");
            else
                CheckTexture(drawer->value("fields", Json::object()), where, report);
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
