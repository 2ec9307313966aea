/*
 * Checks the animation files against each other and reports what does not fit, mainly clip tracks
 * that name a bone the skeleton lacks. A skeleton is just the set of object names gathered from a
 * template or a placed object. Controllers are checked first and note the clips they use; the clip
 * files are checked next, and those no controller claimed are held against the default skeleton.
 * Last come the Animators placed in templates and scenes, each against the names under its own
 * object.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentChecks.h"

namespace vantage {

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultSkeleton = "Humanoid";

// Asset paths ("anim/clips/Walk.json") of the JSON files in a folder of the assets, sorted.
std::vector<std::string> JsonFiles(const std::string& folder) {
    std::vector<std::string> out;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Assets::Path(folder), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(folder + "/" + entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the reports in the same order from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Names of an object of a scene or template file and everything under it, following template
// instances into their files.
void CollectNames(const Json& object, std::set<std::string>& names, int depth,
                  std::set<std::string>& templatesDone) {
    // The depth counts both child levels and steps into templates, which bounds the recursion on
    // very deep files.
    if (!object.is_object() || depth > 32) return;
    if (object.contains("template") && object["template"].is_string()) {
        // Each template once: names are a set, and templates that contain each other must not
        // be walked round and round.
        const std::string name = object["template"].get<std::string>();
        Json t;
        // The insert comes first in the condition, so a template already seen is neither loaded
        // nor walked again.
        if (templatesDone.insert(name).second &&
            Assets::LoadJson("templates/" + name + ".json", t).empty() && t.contains("root"))
            CollectNames(t["root"], names, depth + 1, templatesDone);
    }
    if (object.contains("name") && object["name"].is_string()) names.insert(object["name"].get<std::string>());
    if (object.contains("children") && object["children"].is_array())
        for (const Json& child : object["children"]) CollectNames(child, names, depth + 1, templatesDone);
}

// Fills `names` from the template's root down. False means the file did not load or has no root,
// which callers must tell apart from a skeleton that merely lacks a bone.
bool TemplateBones(const std::string& templateName, std::set<std::string>& names) {
    Json t;
    if (!Assets::LoadJson("templates/" + templateName + ".json", t).empty() || !t.contains("root")) return false;
    // Starts with the template's own name, so an instance of itself further down is not followed.
    std::set<std::string> templatesDone{templateName};
    CollectNames(t["root"], names, 0, templatesDone);
    return true;
}

// Reports one line per track whose bone is missing, so a single clip can give several. Names must
// match exactly, including case.
void CheckClipBones(const AnimationClip& clip, const std::set<std::string>& bones, const std::string& skeletonLabel,
                    const ContentChecks::Report& report) {
    for (const BoneTrack& track : clip.tracks)
        if (!bones.count(track.bone))
            report(clip.file + ": bone \"" + track.bone + "\" is not in the skeleton of " + skeletonLabel);
}

// Adds the clips of each controller that loads and has a skeleton to `usedClips`. A controller
// that fails either test adds nothing, so its clips are later treated as loose unless another
// controller uses them.
void CheckControllers(const ContentChecks::Report& report, std::set<std::string>& usedClips) {
    for (const std::string& file : JsonFiles("anim/controllers")) {
        std::string error;
        auto c = AnimatorControllers::Load(file, error);
        if (!c) {
            report(error);
            continue;
        }
        const std::string skeletonName = c->skeleton.empty() ? kDefaultSkeleton : c->skeleton;
        std::set<std::string> bones;
        if (!TemplateBones(skeletonName, bones)) {
            report(file + ": its skeleton template \"" + skeletonName + "\" does not exist");
            continue;
        }
        for (const AnimatorState& s : c->states) {
            usedClips.insert(s.clip->file);
            CheckClipBones(*s.clip, bones, "template " + skeletonName + " (controller " + file + ")", report);
        }
    }
}

// Needs the finished `usedClips`: run before CheckControllers, it would hold clips made for other
// skeletons against the default one.
void CheckLooseClips(const ContentChecks::Report& report, const std::set<std::string>& usedClips) {
    std::set<std::string> humanoid;
    const bool haveHumanoid = TemplateBones(kDefaultSkeleton, humanoid);
    for (const std::string& file : JsonFiles("anim/clips")) {
        std::string error;
        // Loading comes before the used test, so a clip file that cannot be read is reported even
        // when no bone check follows. Without the default template only this loading check
        // remains.
        auto clip = AnimationClips::Load(file, error);
        if (!clip) {
            report(error);
            continue;
        }
        if (!usedClips.count(file) && haveHumanoid)
            CheckClipBones(*clip, humanoid, std::string("template ") + kDefaultSkeleton, report);
    }
}

// Every Animator placed in a scene or template drives bones that are under it.
void CheckPlacedAnimators(const Json& object, const std::string& file, const std::string& path,
                          const ContentChecks::Report& report, int depth) {
    // Builds a path such as "Root/Arm/Hand" on the way down, so that a report shows where the
    // Animator sits; an object without a name appears as "?".
    if (!object.is_object() || depth > 32) return;
    std::string name = "?";
    JsonText::ReadText(object, "name", name);
    const std::string here = path.empty() ? name : path + "/" + name;
    if (object.contains("components") && object["components"].is_array()) {
        for (const Json& comp : object["components"]) {
            std::string type;
            if (!comp.is_object() || !JsonText::ReadText(comp, "type", type) || type != "Animator") continue;
            if (!comp.contains("fields") || !comp["fields"].is_object()) continue;
            const Json& fields = comp["fields"];
            // An Animator without controller text has no clips to compare and is passed over
            // without a report.
            if (!fields.contains("controller") || !fields["controller"].is_string()) continue;
            std::string error;
            auto c = AnimatorControllers::Load(fields["controller"].get<std::string>(), error);
            if (!c) {
                report(file + ": " + here + ": " + error);
                continue;
            }
            // The names start at the Animator's own object, so a bone elsewhere in the scene does
            // not count. Both sets are new for each Animator; a kept `templatesDone` would make a
            // second instance of the same template look empty.
            std::set<std::string> names, templatesDone;
            CollectNames(object, names, 0, templatesDone);
            for (const AnimatorState& s : c->states)
                CheckClipBones(*s.clip, names, file + ": " + here, report);
        }
    }
    // Only direct children are walked here. Animators inside an instanced template are reached
    // through that template's own file in CheckPlaced.
    if (object.contains("children") && object["children"].is_array())
        for (const Json& child : object["children"]) CheckPlacedAnimators(child, file, here, report, depth + 1);
}

// Files that do not load, or lack their root or object list, are skipped without a report at this
// point.
void CheckPlaced(const ContentChecks::Report& report) {
    for (const std::string& file : JsonFiles("templates")) {
        Json t;
        if (Assets::LoadJson(file, t).empty() && t.contains("root")) CheckPlacedAnimators(t["root"], file, "", report, 0);
    }
    for (const std::string& file : JsonFiles("scenes")) {
        Json s;
        if (Assets::LoadJson(file, s).empty() && s.contains("objects") && s["objects"].is_array())
            for (const Json& o : s["objects"]) CheckPlacedAnimators(o, file, "", report, 0);
    }
}

}  // namespace

void RegisterAnimContentChecks() {
    ContentChecks::Register("animation", [](const ContentChecks::Report& report) {
        // Lives for one run of the check, so clips noted in an earlier run cannot hide a loose
        // clip in this one.
        std::set<std::string> usedClips;
        CheckControllers(report, usedClips);
        CheckLooseClips(report, usedClips);
        CheckPlaced(report);
    });
}

}  // namespace vantage
