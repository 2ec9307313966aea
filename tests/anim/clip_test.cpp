/*
 * Checks how JSON text becomes an AnimationClip and how its bone tracks are sampled over time.
 * Parse gives each text the same file name, so the refusal cases can look for that name in the
 * error. The sampling cases read rotations and positions from a track, mostly at times first
 * mapped through LocalTime, which treats looped and one-shot clips differently. The last case
 * loads through AnimationClips, which keeps clips by path.
 */
#include <nlohmann/json.hpp>

#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

using ClipTest = AnimFixture;
using Json = nlohmann::json;

// The text must be valid JSON, since Json::parse throws on a syntax error. A clip that breaks a
// rule comes back as null with the reason in error.
std::shared_ptr<AnimationClip> Parse(const std::string& text, std::string& error) {
    return AnimationClip::FromJson(Json::parse(text), "anim/clips/Test.json", error);
}

TEST_F(ClipTest, MalformedClipsAreRefusedNamingTheFileAndTheProblem) {
    // A rotation key is [time, x, y, z], so three numbers are too few. With a length of 1 a key at
    // 2 lies outside the clip, and a key at 0.2 may not follow one at 0.5.
    struct Case { const char* json; const char* mentions; } cases[] = {
        {R"({"length": 1, "bones": {"Hips": {"rotation": [[0,0,0,0]]}}})", "name"},
        {R"({"name": "A", "bones": {"Hips": {"rotation": [[0,0,0,0]]}}})", "length"},
        {R"({"name": "A", "length": 0, "bones": {"Hips": {"rotation": [[0,0,0,0]]}}})", "length"},
        {R"({"name": "A", "length": 1})", "bones"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {"rotation": [[0,0,0]]}}})", "Hips"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {"rotation": [[2,0,0,0]]}}})", "outside"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {"rotation": [[0.5,0,0,0],[0.2,0,0,0]]}}})", "after"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {"scale": [[0,1,1,1]]}}})", "scale"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {}}})", "no keys"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {"rotation": [[0,0,0,0]]}}, "events": [{"time": 3, "method": "M"}]})", "event 0"},
        {R"({"name": "A", "length": 1, "bones": {"Hips": {"rotation": [[0,0,0,0]]}}, "events": [{"time": 0.5}]})", "method"},
        {R"({"name": 7, "length": 1, "bones": {"Hips": {"rotation": [[0,0,0,0]]}}})", "name"},
        {R"({"name": ["A"], "length": 1, "bones": {"Hips": {"rotation": [[0,0,0,0]]}}})", "name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Parse(c.json, error), nullptr) << c.json;
        EXPECT_NE(error.find("anim/clips/Test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(ClipTest, SamplesHitTheKeysAndBlendSmoothlyBetweenThem) {
    std::string error;
    auto clip = Parse(R"({"name": "Swing", "length": 2, "loop": false,
        "bones": {"Arm": {"rotation": [[0, 0, 0, 0], [1, 60, 0, 0], [2, 0, 0, 0]],
                          "position": [[0, 0, 1, 0], [2, 0, 3, 0]]}}})", error);
    ASSERT_TRUE(clip) << error;
    const BoneTrack& arm = *clip->Track("Arm");
    // A clip that does not loop is held at its ends: 3 s reads the last key and -1 s the first,
    // both 0 degrees. Wrapping would turn either into 1 s and give 60.
    struct Case { float time; float degrees; } cases[] = {{0, 0}, {1, 60}, {2, 0}, {3, 0}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(AngleAbout(clip->SampleRotation(arm, clip->LocalTime(c.time)), {1, 0, 0}), c.degrees, 0.05f) << c.time;
    // Between keys the curve rises steadily and stays within the keys (no overshoot at the ends).
    float previous = -1;
    for (float t = 0; t <= 1.0f; t += 0.1f) {
        const float a = AngleAbout(clip->SampleRotation(arm, t), {1, 0, 0});
        EXPECT_GT(a, previous - 1e-3f) << t;
        EXPECT_LE(a, 60.05f);
        previous = a;
    }
    // Halfway in time between y = 1 and y = 3.
    EXPECT_NEAR(clip->SamplePosition(arm, 1).y, 2.0f, 1e-4f);
    // This skips LocalTime, so it shows that the sampler itself holds the last key's value past
    // the end.
    EXPECT_NEAR(clip->SamplePosition(arm, 5).y, 3.0f, 1e-4f);
}

TEST_F(ClipTest, LoopedClipsWrapAndBlendFromTheirLastKeyBackToTheFirst) {
    std::string error;
    auto clip = Parse(R"({"name": "Sway", "length": 1, "loop": true,
        "bones": {"Spine": {"rotation": [[0, 0, 0, 10], [0.5, 0, 0, -10], [1, 0, 0, 10]]}}})", error);
    ASSERT_TRUE(clip) << error;
    const BoneTrack& spine = *clip->Track("Spine");
    // The key at 1 s equals the one at 0 and is dropped on loading. From 0.5 s to the wrap the
    // curve then runs towards the first key again.
    EXPECT_EQ(spine.rotations.size(), 2u);  // the closing key repeats the first
    auto at = [&](float t) { return AngleAbout(clip->SampleRotation(spine, clip->LocalTime(t)), {0, 0, 1}); };
    EXPECT_NEAR(at(0), 10, 0.05f);
    EXPECT_NEAR(at(0.5f), -10, 0.05f);
    EXPECT_NEAR(at(1), 10, 0.05f);
    // LocalTime takes the two whole cycles off, so both times sample the same point.
    EXPECT_NEAR(at(2.25f), at(0.25f), 1e-3f);
    EXPECT_NEAR(at(0.99f), at(0.01f), 0.2f);  // no jump at the wrap
    EXPECT_NEAR(at(0.25f), 0, 0.05f);
}

TEST_F(ClipTest, RotationsTakeTheShortWayRound) {
    std::string error;
    auto clip = Parse(R"({"name": "Turn", "length": 1, "loop": false,
        "bones": {"Head": {"rotation": [[0, 0, 350, 0], [1, 0, 10, 0]]}}})", error);
    ASSERT_TRUE(clip) << error;
    // From 350 to 10 degrees the short way is 20 degrees through 0, so the middle is 0. Blending
    // the plain numbers would give 180.
    EXPECT_NEAR(AngleAbout(clip->SampleRotation(*clip->Track("Head"), 0.5f), {0, 1, 0}), 0.0f, 0.05f);
}

TEST_F(ClipTest, FilesAreLoadedOnceAndMissingOnesAreReported) {
    Clip("Idle", PoseClip("Idle", "Spine", {5, 0, 0}));
    std::string error;
    auto a = AnimationClips::Load(AnimationClips::PathFor("Idle"), error);
    auto b = AnimationClips::Load("anim/clips/Idle.json", error);
    ASSERT_TRUE(a);
    // Comparing shared pointers compares addresses, so both loads must have returned one object,
    // and PathFor must build the same path as the one written out.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->file, "anim/clips/Idle.json");
    EXPECT_EQ(AnimationClips::Load("anim/clips/Nope.json", error), nullptr);
    EXPECT_NE(error.find("Nope"), std::string::npos);
}

}  // namespace
}  // namespace vantage::test
