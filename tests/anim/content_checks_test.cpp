/*
 * Runs the animation content checks over small assets written for each case and looks for the
 * violations they report. The constructor writes a Humanoid template with the bones Hips and Spine
 * and one fitting clip, then registers the checks. A test adds controllers, clips or templates and
 * afterwards searches the violations for a file and a quoted name.
 */
#include "engine/scene/ContentChecks.h"
#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

struct ContentChecksTest : AnimFixture {
    ContentChecksTest() {
        Write("templates/Humanoid.json", R"({"root": {"name": "Body", "children": [
            {"name": "Hips", "children": [{"name": "Spine"}]}]}})");
        Clip("Stand", PoseClip("Stand", "Spine", {0, 0, 0}));
        RegisterAnimContentChecks();
    }
    // Runs the checks anew on each call, so files written since the last call count too.
    std::vector<std::string> Violations() {
        std::vector<std::string> out;
        // Searching with rfind from position 0 can match only at the start, so this keeps the
        // lines that begin with "animation:" and drops those of other checks.
        for (const std::string& v : ContentChecks::RunAll())
            if (v.rfind("animation:", 0) == 0) out.push_back(v);
        return out;
    }
    // Both texts must be in the same violation; two lines holding one each do not count.
    bool Reported(const std::string& a, const std::string& b) {
        for (const std::string& v : Violations())
            if (v.find(a) != std::string::npos && v.find(b) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ContentChecksTest, SoundContentHasNoViolations) {
    Controller("Good", R"({"states": {"Stand": {"clip": "Stand"}}, "triggers": {"Idle": "Stand"}})");
    // The streamed call is evaluated only when the expectation fails, so front() is not asked of
    // an empty list.
    EXPECT_TRUE(Violations().empty()) << Violations().front();
}

TEST_F(ContentChecksTest, AClipNamingABoneTheSkeletonLacksIsReportedWithItsFileAndBone) {
    Clip("Wag", PoseClip("Wag", "Tail", {0, 30, 0}));
    Controller("Tailed", R"({"states": {"Stand": {"clip": "Stand"}, "Wag": {"clip": "Wag"}}})");
    EXPECT_TRUE(Reported("anim/clips/Wag.json", "\"Tail\""));
}

TEST_F(ContentChecksTest, ALooseClipIsCheckedAgainstTheHumanoid) {
    // No controller uses this clip, so it is found only if clip files are also checked by
    // themselves.
    Clip("Fly", PoseClip("Fly", "Wing", {0, 30, 0}));
    EXPECT_TRUE(Reported("anim/clips/Fly.json", "\"Wing\""));
}

TEST_F(ContentChecksTest, ATriggerWithoutAClipIsReportedWithItsController) {
    Controller("Broken", R"({"states": {"Stand": {"clip": "Stand"}}, "triggers": {"Run": "Running"}})");
    EXPECT_TRUE(Reported("anim/controllers/Broken.json", "trigger \"Run\""));
    // Here the state exists but the clip it names was not written.
    Controller("Unclipped", R"({"states": {"Stand": {"clip": "Stand"}, "Jump": {"clip": "Jump"}}})");
    EXPECT_TRUE(Reported("anim/controllers/Unclipped.json", "\"Jump\""));
}

TEST_F(ContentChecksTest, AnAnimatorPlacedOverTheWrongSkeletonIsReported) {
    Controller("Good", R"({"states": {"Stand": {"clip": "Stand"}}})");
    // Crate has the child Lid but no Spine, the bone that the clip Stand moves.
    Write("templates/Crate.json", R"({"root": {"name": "Crate", "components": [
        {"type": "Animator", "fields": {"controller": "anim/controllers/Good.json"}}],
        "children": [{"name": "Lid"}]}})");
    EXPECT_TRUE(Reported("templates/Crate.json", "\"Spine\""));
    // Bones that come from a nested template count.
    Write("templates/Dummy.json", R"({"root": {"name": "Dummy", "components": [
        {"type": "Animator", "fields": {"controller": "anim/controllers/Good.json"}}],
        "children": [{"name": "Body", "template": "Humanoid"}]}})");
    EXPECT_FALSE(Reported("templates/Dummy.json", "Spine"));
}

}  // namespace
}  // namespace vantage::test
