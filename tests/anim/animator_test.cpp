/*
 * Checks how an Animator moves between states and poses bones, using small controllers written as
 * JSON. The constructor sets up five clips and the controller Test; a typical case then makes a
 * character with it, sets triggers, steps frames and reads the state name, the state time or the
 * spine's pitch. Three of the clips turn the Spine about x by different angles, so the pitch shows
 * which state is playing and how far a fade has got. Other cases cover a missing bone, controllers
 * that are refused, and animators that come from a scene file.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/SceneLoader.h"
#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

struct AnimatorTest : AnimFixture {
    AnimatorTest() {
        Clip("Stand", PoseClip("Stand", "Spine", {0, 0, 0}));
        Clip("Bow", PoseClip("Bow", "Spine", {40, 0, 0}));
        Clip("Wave", PoseClip("Wave", "Spine", {-20, 0, 0}, 0.5f, false));
        Clip("Phone", PoseClip("Phone", "Head", {0, 30, 0}));
        // Walk moves the Leg and leaves the Spine alone, which lets a test watch the Spine return
        // to rest.
        Clip("Walk", PoseClip("Walk", "Leg", {200, 0, 0}));
        // Wave and Nod share one clip, but only Wave names a next state, so both endings of a
        // one-shot can be told apart. Phone maps the trigger Walk to itself, and that entry wins
        // over the controller's own Walk entry while Phone is playing.
        Controller("Test", R"({"name": "Test", "defaultState": "Stand", "crossFade": 0.2,
            "states": {"Stand": {"clip": "Stand"}, "Bow": {"clip": "Bow"},
                       "Wave": {"clip": "Wave", "next": "Bow"}, "Nod": {"clip": "Wave"},
                       "Phone": {"clip": "Phone", "triggers": {"Walk": "Phone"}},
                       "Walk": {"clip": "Walk"}},
            "triggers": {"Idle": "Stand", "bow": "Bow", "wave": "Wave", "nod": "Nod",
                         "walk_with_Call": "Phone", "Walk": "Walk"}})");
    }
    float SpinePitch() const { return AngleAbout(spine->transform().LocalRotation(), {1, 0, 0}); }
};

TEST_F(AnimatorTest, StartsInItsDefaultStatePosedAtOnce) {
    Character("Test", false);
    // The spine starts 70 degrees off, so a pitch of 0 below proves that the default state posed
    // it when the build ended, with no frame run and no fade.
    spine->transform().SetLocalRotation(math::Euler(70, 0, 0));
    world.BeginBuild();
    Animator* a = body->AddComponent<Animator>();
    a->controller = {"anim/controllers/Test.json"};
    world.EndBuild();
    EXPECT_EQ(a->CurrentState(), "Stand");
    EXPECT_NEAR(SpinePitch(), 0.0f, 0.01f);
    EXPECT_TRUE(a->HasTrigger("bow"));
    EXPECT_FALSE(a->HasTrigger("Bow"));  // trigger names are case-sensitive
}

TEST_F(AnimatorTest, TriggersCrossFadeIntoTheirState) {
    Animator* a = Character("Test");
    Frames(3);
    a->SetTrigger("bow");
    // The state name changes as soon as the trigger is set; only the pose lags behind while the
    // fade runs.
    EXPECT_EQ(a->CurrentState(), "Bow");
    EXPECT_TRUE(a->IsInTransition());
    Frames(5);  // half of the 0.2 s fade
    // Five frames are 0.1 s, so the pitch is midway between Stand at 0 and Bow at 40.
    EXPECT_NEAR(SpinePitch(), 20.0f, 0.1f);
    Frames(5);
    EXPECT_NEAR(SpinePitch(), 40.0f, 0.01f);
    EXPECT_FALSE(a->IsInTransition());
    // Bones the new state does not animate go back to their rest pose.
    a->SetTrigger("Walk");
    // Twenty frames are 0.4 s, twice the length of the fade, so no trace of Bow's 40 degrees
    // should be left.
    Frames(20);
    EXPECT_NEAR(SpinePitch(), 0.0f, 0.01f);
}

TEST_F(AnimatorTest, OneShotStatesGoOnToTheirNextStateOrTheDefault) {
    Animator* a = Character("Test");
    a->SetTrigger("wave");
    Frames(24);  // 0.48 s of a 0.5 s clip
    EXPECT_EQ(a->CurrentState(), "Wave");
    // Frame 26 is at 0.52 s, just past the end of the clip.
    Frames(2);
    EXPECT_EQ(a->CurrentState(), "Bow");
    a->SetTrigger("nod");  // no "next": back to the default state
    Frames(26);
    EXPECT_EQ(a->CurrentState(), "Stand");
}

TEST_F(AnimatorTest, ALoopedStateAskedForAgainKeepsPlayingAOneShotStartsOver) {
    Animator* a = Character("Test");
    a->SetTrigger("bow");
    Frames(20);
    const float before = a->StateTime();
    a->SetTrigger("bow");
    // Exact equality is meant: asking again for a looped state that is already playing must not
    // touch its clock. The one-shot below has run for about 0.2 s and must go back to 0.
    EXPECT_EQ(a->StateTime(), before);
    a->SetTrigger("wave");
    Frames(10);
    a->SetTrigger("wave");
    EXPECT_EQ(a->StateTime(), 0.0f);
}

TEST_F(AnimatorTest, AStateCanRedirectATrigger) {
    // walk_with_Call then Walk: the phone walk keeps playing.
    Animator* a = Character("Test");
    a->SetTrigger("walk_with_Call");
    a->SetTrigger("Walk");
    EXPECT_EQ(a->CurrentState(), "Phone");
    // Stand has no triggers of its own, so from here Walk is looked up in the controller's table
    // and reaches the state Walk.
    a->SetTrigger("Idle");
    a->SetTrigger("Walk");
    EXPECT_EQ(a->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesThePoseAndIgnoresTriggers) {
    Animator* a = Character("Test");
    a->SetTrigger("bow");
    Frames(5);
    // Five frames into the fade the pitch is near 20, so a pose that had jumped to either end
    // could not pass for a frozen one.
    const float frozen = SpinePitch();
    a->SetEnabled(false);
    Frames(20);
    EXPECT_NEAR(SpinePitch(), frozen, 1e-4f);  // the fade stopped where it was
    a->SetTrigger("wave");
    EXPECT_EQ(a->CurrentState(), "Bow");
    // Inactive in the hierarchy counts as disabled.
    a->SetEnabled(true);
    body->SetActive(false);
    a->SetTrigger("wave");
    EXPECT_EQ(a->CurrentState(), "Bow");
    body->SetActive(true);
    // Five frames of the fade were left, so ten finish it. Ending at Bow's 40 degrees also shows
    // that the two "wave" triggers were dropped and not kept for later.
    Frames(10);
    EXPECT_NEAR(SpinePitch(), 40.0f, 0.01f);  // takes up where it stopped
}

TEST_F(AnimatorTest, UnknownTriggersWarnOnceAndChangeNothing) {
    Animator* a = Character("Test");
    a->SetTrigger("Dance");
    a->SetTrigger("Dance");
    EXPECT_EQ(a->CurrentState(), "Stand");
    // Both calls name the same trigger, so a count of 1 shows that the first one warned and the
    // repeat was silent.
    int warnings = 0;
    for (const LogLine& l : Log::Lines())
        if (l.level == LogLevel::Warning && l.text.find("\"Dance\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, SpeedScalesPlayAndZeroHoldsIt) {
    Animator* a = Character("Test");
    a->speed = 2;
    a->SetTrigger("wave");
    Frames(13);  // 0.26 s at double speed passes the 0.5 s clip
    EXPECT_EQ(a->CurrentState(), "Bow");
    a->speed = 0;
    Frames(50);
    // At double speed frame 13 reaches 0.52 s, but the 0.02 s beyond the clip's end is not carried
    // over: Bow begins at 0, and with speed 0 it is still exactly there 50 frames later.
    EXPECT_EQ(a->StateTime(), 0.0f);
}

TEST_F(AnimatorTest, AClipNamingABoneTheSkeletonLacksIsRefused) {
    Clip("Tail", PoseClip("Tail", "Tail", {0, 45, 0}));
    Controller("Tailed", R"({"name": "Tailed", "defaultState": "Stand",
        "states": {"Stand": {"clip": "Stand"}, "Wag": {"clip": "Tail"}},
        "triggers": {"wag": "Wag", "Idle": "Stand"}})");
    Animator* a = Character("Tailed");
    // The missing bone is known before the state that uses the clip has been entered, and it does
    // not keep the controller from being used.
    ASSERT_EQ(a->MissingBones(), std::vector<std::string>{"Tail"});
    EXPECT_TRUE(Log::Contains("anim/clips/Tail.json: bone \"Tail\""));
    a->SetTrigger("wag");  // the state holds the pose; nothing breaks
    Frames(20);
    EXPECT_NEAR(SpinePitch(), 0.0f, 1e-3f);
    a->SetTrigger("Idle");
    EXPECT_EQ(a->CurrentState(), "Stand");
}

TEST_F(AnimatorTest, ControllersWithAStateOrTriggerWithoutAClipAreRefused) {
    // Each row breaks one rule and gives a fragment that the error must contain, so a refusal for
    // some other reason fails the test. The clip Stand that many rows name is the one set up by
    // the constructor.
    struct Case { const char* json; const char* mentions; } cases[] = {
        {R"({"states": {"A": {"clip": "Missing"}}})", "clip \"Missing\""},
        {R"({"states": {"A": {}}})", "state \"A\" has no clip"},
        {R"({"states": {"A": {"clip": "Stand"}}, "triggers": {"Run": "B"}})", "trigger \"Run\""},
        {R"({"states": {"A": {"clip": "Stand", "next": "Z"}}})", "\"Z\""},
        {R"({"defaultState": "Q", "states": {"A": {"clip": "Stand"}}})", "\"Q\""},
        {R"({"states": {"A": {"clip": "Stand", "triggers": {"x": "Y"}}}})", "trigger \"x\""},
        {R"({"name": 1, "states": {"A": {"clip": "Stand"}}})", "\"name\" must be text"},
        {R"({"skeleton": {}, "states": {"A": {"clip": "Stand"}}})", "\"skeleton\" must be text"},
        {R"({"defaultState": false, "states": {"A": {"clip": "Stand"}}})", "\"defaultState\" must be text"},
        {R"({"states": {"A": {"clip": "Stand", "next": 3}}})", "\"next\" must name a state"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The rows are well-formed JSON, so parse succeeds and it is FromJson that refuses them,
        // with a null result and the reason in error.
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.json), "anim/controllers/Bad.json", error), nullptr)
            << c.json;
        EXPECT_NE(error.find("anim/controllers/Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // An animator whose controller cannot be used stays put and says why.
    Controller("Broken", R"({"states": {"A": {"clip": "Missing"}}})");
    Animator* a = Character("Broken");
    a->SetTrigger("x");
    Frames(2);
    // With no controller to play, the trigger and the frames have no effect and the state name
    // stays empty.
    EXPECT_EQ(a->CurrentState(), "");
    EXPECT_TRUE(Log::Contains("Broken.json"));
}

TEST_F(AnimatorTest, AnimatesOnlyTheBonesItsClipsName) {
    // A weapon dropped from the hand must not be pulled back by the animation.
    Animator* a = Character("Test");
    // The gun starts as a child of the animated spine, then is detached and moved away before the
    // trigger. Exact equality at the end shows that no frame wrote to it while the spine was
    // turned to 40 degrees.
    GameObject* gun = world.CreateObject("Gun", &spine->transform());
    gun->transform().SetLocalPosition(Vec3(0.3f, 0, 0));
    gun->transform().SetParent(nullptr, true);
    gun->transform().SetPosition(Vec3(5, 0, 5));
    a->SetTrigger("bow");
    Frames(20);
    EXPECT_EQ(gun->transform().Position(), Vec3(5, 0, 5));
}

}  // namespace
}  // namespace vantage::test

namespace vantage::test {
namespace {

TEST_F(AnimatorTest, ScenesNameTheControllerFileAndAMissingOneIsRefused) {
    Character("Test", false);
    // Guard has a child called Spine because that is the bone the default state's clip moves.
    const Json good = Json::parse(R"({"objects": [{"name": "Guard", "components": [
        {"type": "Animator", "fields": {"controller": "anim/controllers/Test.json", "speed": 0.5}}],
        "children": [{"name": "Spine"}]}]})");
    SceneLoader::LoadSceneJson(good, "scenes/Guard.json", "Guard");
    Animator* a = world.Find("Guard")->GetComponent<Animator>();
    // A float holds 0.5 exactly, so the value from the file can be compared without a tolerance.
    EXPECT_EQ(a->speed, 0.5f);
    EXPECT_EQ(a->CurrentState(), "Stand");
    const Json bad = Json::parse(R"({"objects": [{"name": "Ghost", "components": [
        {"type": "Animator", "fields": {"controller": "anim/controllers/Nope.json"}}]}]})");
    // A scene that names an absent controller file stops loading with an exception, whereas the
    // Broken controller in the test above leaves its animator in the world with an empty state.
    EXPECT_THROW(SceneLoader::LoadSceneJson(bad, "scenes/Ghost.json", "Ghost"), ContentError);
}

}  // namespace
}  // namespace vantage::test
