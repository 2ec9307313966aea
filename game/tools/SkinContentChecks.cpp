// The characters' skins: every template that puts a skin together names its skeleton's bones,
// a near and a far level of detail whose parts are readable skinned meshes on that skeleton,
// each part with its colour (the material it is merged by), and a far level light enough to
// draw by the dozen.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentChecks.h"
#include "game/tools/SkinContentChecks.h"

namespace vantage {

namespace {

using Json = nlohmann::json;
using Report = ContentChecks::Report;

/// Objects of a template by path from its root ("Hips/Spine"), the root itself as ".".
void CollectPaths(const Json& o, const std::string& path, std::map<std::string, const Json*>& out) {
    // When two objects share a path the later one replaces the earlier. The map points into the
    // template, which must outlive it.
    out[path] = &o;
    if (!o.contains("children") || !o["children"].is_array()) return;
    // A child without a name is left out together with everything below it, since no path could
    // lead there.
    for (const Json& child : o["children"])
        if (child.contains("name") && child["name"].is_string())
            CollectPaths(child, (path == "." ? "" : path + "/") + child["name"].get<std::string>(), out);
}

// Only the first component of the type counts. If it has no "fields" key the component itself is
// returned, so values written directly on it are read as well.
const Json* FieldsOf(const Json& o, const std::string& type) {
    if (!o.contains("components") || !o["components"].is_array()) return nullptr;
    for (const Json& c : o["components"])
        if (c.value("type", "") == type) return c.contains("fields") ? &c["fields"] : &c;
    return nullptr;
}

/// The skinned parts under an object (itself included): (path, fields).
void CollectParts(const Json& o, const std::string& path, std::vector<std::pair<std::string, const Json*>>& out) {
    // One part at most per object. The "?" for a nameless child only serves the messages; these
    // paths are not looked up again.
    if (const Json* f = FieldsOf(o, "SkinnedMeshRenderer")) out.emplace_back(path, f);
    if (!o.contains("children") || !o["children"].is_array()) return;
    for (const Json& child : o["children"]) CollectParts(child, path + "/" + child.value("name", "?"), out);
}

/// Checks one level; returns its vertex count (0 when it has no usable part).
size_t CheckLevel(const std::string& where, const Json& holder, const std::string& path, size_t boneCount,
                  const Report& report) {
    std::vector<std::pair<std::string, const Json*>> parts;
    CollectParts(holder, path, parts);
    // No early return: an empty level falls through the loop and returns 0 vertices.
    if (parts.empty()) report(where + ": level " + path + " has no skinned parts");
    size_t vertices = 0;
    std::set<std::string> materials;
    for (const auto& [partPath, fields] : parts) {
        const std::string at = where + " " + partPath;
        if (!fields->contains("color")) report(at + ": a part needs its colour, the material it is merged by");
        // Colour and texture together make the key, so two parts of one colour but different
        // textures count as two materials. A missing colour enters as "null".
        materials.insert(fields->value("color", Json()).dump() + fields->value("texture", ""));
        const std::string name = fields->value("mesh", "");
        std::string error;
        const auto mesh = MeshLibrary::Get(name, error);
        // A mesh that cannot be had adds nothing to the count, but the remaining parts are still
        // checked.
        if (!mesh) {
            report(at + ": " + (name.empty() ? std::string("no mesh") : error));
            continue;
        }
        if (!mesh->IsSkinned()) report(at + ": mesh " + name + " has no bone weights");
        // Each bone needs its own bind pose, so a mesh made for 20 bones does not fit a skeleton
        // of 22.
        if (mesh->BindPoses().size() != boneCount)
            report(fmt::format("{}: mesh {} has {} bind poses for the skeleton's {} bones", at, name,
                               mesh->BindPoses().size(), boneCount));
        // Bone indices start at 0: with 20 bones, 19 is the highest allowed and 20 is reported.
        // All of a vertex's indices are tested, whatever their weights, and the first bad vertex
        // ends the search so that a mesh is reported once.
        for (const BoneWeight& w : mesh->BoneWeights())
            if (*std::max_element(w.boneIndex.begin(), w.boneIndex.end()) >= int(boneCount)) {
                report(at + ": mesh " + name + " is weighted to a bone the skeleton does not have");
                break;
            }
        vertices += mesh->Vertices().size();
    }
    if (!parts.empty() && materials.empty()) report(where + ": level " + path + " merges into no material");
    return vertices;
}

// A template whose root has no CharacterSkin is not a character for this check and passes without
// a report.
void CheckTemplate(const std::string& file, const Json& root, const Report& report) {
    const Json* skin = FieldsOf(root, "CharacterSkin");
    if (!skin) return;
    std::map<std::string, const Json*> objects;
    CollectPaths(root, ".", objects);
    // The number of bones found here is also what CheckLevel measures each mesh's bind poses and
    // bone indices against.
    const Json bones = skin->value("bones", Json::array());
    if (bones.empty() || bones.size() > size_t(SkinnedMeshRenderer::kMaxBones))
        report(fmt::format("{}: the skin needs 1 to {} bones, it names {}", file, SkinnedMeshRenderer::kMaxBones,
                           bones.size()));
    // Bones are named by path from the root, "Hips/Spine" and not "Spine"; each unknown one gets
    // its own report.
    for (const Json& b : bones)
        if (!b.is_string() || !objects.count(b.get<std::string>())) report(file + ": no bone " + b.dump());
    if (!objects.count(skin->value("rootBone", ""))) report(file + ": the skin's root bone is not in the template");
    // Order matters: the first entry is the near level, the second the far one. Any other number
    // ends the check here, as the comparisons below need exactly two.
    const Json lods = skin->value("lods", Json::array());
    if (lods.size() != 2) {
        report(fmt::format("{}: a character has a near and a far level of detail, this one {}", file, lods.size()));
        return;
    }
    // A level that cannot be found keeps its 0.
    size_t count[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        // An entry that is not a string is looked up as an empty path and so normally ends in the
        // report below.
        const std::string path = lods[i].is_string() ? lods[i].get<std::string>() : "";
        auto it = objects.find(path);
        if (it == objects.end()) {
            report(file + ": no level-of-detail object " + lods[i].dump());
            continue;
        }
        count[i] = CheckLevel(file, *it->second, path, bones.size(), report);
    }
    // The limit itself is too many: 799 vertices pass, 800 are reported.
    if (count[1] >= kMaxFarVertices)
        report(fmt::format("{}: the far level has {} vertices (fewer than {} wanted)", file, count[1], kMaxFarVertices));
    // Equal counts are reported too: 600 near and 600 far saves nothing. A near level of 0 is left
    // out, since its own faults have been reported and the comparison would mean nothing.
    if (count[0] > 0 && count[1] >= count[0])
        report(fmt::format("{}: the far level ({} vertices) is not lighter than the near one ({})", file, count[1],
                           count[0]));
}

}  // namespace

void CheckCharacterSkins(const Report& report) {
    namespace fs = std::filesystem;
    // With the error code a folder that cannot be opened gives an empty walk instead of an
    // exception, and nothing is checked.
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(Assets::Path("templates"), ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back("templates/" + fs::relative(e.path(), Assets::Path("templates")).generic_string());
    // Directory order is unspecified; sorting keeps the reports in the same order from run to run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        Json t;
        if (!Assets::LoadJson(file, t).empty() || !t.is_object() || !t.contains("root")) continue;  // the loader's to report
        CheckTemplate(file, t["root"], report);
    }
}

void RegisterSkinContentChecks() { ContentChecks::Register("characters", CheckCharacterSkins); }

}  // namespace vantage
