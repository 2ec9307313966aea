/*
 * Writes scene, template and record files, loads them, and checks both what good files build and
 * how bad ones are refused. Good content is looked up in the world by path and its fields compared
 * with the JSON. Bad content in a scene must end in a ContentError whose text leads to the fault,
 * whereas a template missing at run time gives null and a log entry. The files must be written
 * before the load that needs them, because each test starts with an empty assets folder.
 */
#include "tests/scene/SceneFixture.h"
#include "tests/common/CaseName.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Covers the field kinds of Mover in one object. References are full paths from the scene's root
// object, the enum is given by its number, the quaternion as three angles in degrees, and the
// colour's last two digits are its alpha.
const char* kGoodScene = R"({
  "objects": [
    { "name": "Level1", "children": [
        { "name": "Spawn", "position": [1, 2, 3], "rotation": [0, 90, 0], "tag": "Respawn", "layer": 11 },
        { "name": "Dummy", "components": [ { "type": "Target", "fields": { "hits": 2 } } ] },
        { "name": "Runner", "components": [ { "type": "Mover", "fields": {
            "count": 3, "speed": 2.5, "loop": true, "label": "go", "mood": 2,
            "offset": [0, 1, 0], "turn": [0, 180, 0], "tint": "#FF000080", "stops": [0.5, 1],
            "follow": "Level1/Spawn", "target": "Level1/Dummy", "bullet": "Bullet",
            "waypoints": ["Level1/Spawn", "Level1/Dummy"] } } ] },
        { "name": "Hidden", "active": false, "components": [ { "type": "Target" } ] }
    ] }
  ]
})";
// Paths in a template start at the template's own root: "Tip" is a child and "." the root itself.
// The Mover stands before the Target it refers to, so references can be resolved only once all the
// components exist.
const char* kBullet = R"({ "root": { "name": "Bullet", "components": [
    { "type": "Mover", "fields": { "follow": "Tip", "target": "." } },
    { "type": "Target" } ],
  "children": [ { "name": "Tip", "position": [0, 0, 0.5] } ] } })";
}  // namespace

TEST_F(SceneFixture, EveryFieldKindIsReadAndReferencesAreSetBeforeAwake) {
    Write("scenes/Good.json", kGoodScene);
    // Needed although nothing is instantiated here: Runner's bullet field names this template, and
    // a name without a file is refused.
    Write("templates/Bullet.json", kBullet);
    auto roots = SceneLoader::LoadSceneFile("Good");
    ASSERT_EQ(roots.size(), 1u);
    World& w = runtime.GetWorld();
    auto* m = w.FindByPath("Level1/Runner")->GetComponent<Mover>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->count, 3);
    EXPECT_FLOAT_EQ(m->speed, 2.5f);
    EXPECT_TRUE(m->loop);
    EXPECT_EQ(m->label, "go");
    EXPECT_EQ(m->mood, Mood::Angry);
    // The alpha digits 80 are hexadecimal for 128, so the value is 128 / 255, about 0.502.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-4);
    EXPECT_EQ(m->stops, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(m->follow.Get(), w.FindByPath("Level1/Spawn"));
    EXPECT_EQ(m->target.Get(), w.FindByPath("Level1/Dummy")->GetComponent<Target>());
    EXPECT_EQ(m->bullet.name, "Bullet");
    ASSERT_EQ(m->waypoints.size(), 2u);
    EXPECT_TRUE(m->targetSetAtAwake);
    GameObject* spawn = w.FindByPath("Level1/Spawn");
    EXPECT_EQ(spawn->Layer(), 11);
    EXPECT_EQ(spawn->Tag(), "Respawn");
    // A yaw of 90 degrees turns forward from +z to +x.
    EXPECT_NEAR(spawn->transform().Forward().x, 1, 1e-4);
    EXPECT_FALSE(w.FindByPath("Level1/Hidden")->ActiveSelf());
}

TEST_F(SceneFixture, TemplateReferencesResolveFromTheTemplateRoot) {
    Write("templates/Bullet.json", kBullet);
    GameObject* a = Templates::Instantiate(TemplateRef{"Bullet"}, Vec3(5, 0, 0), math::Identity());
    // The second copy shows that instances do not share children: the Tip of b must sit at x -5
    // while that of a belongs to 5.
    GameObject* b = Templates::Instantiate(TemplateRef{"Bullet"}, Vec3(-5, 0, 0), math::Identity());
    ASSERT_TRUE(a && b);
    auto* ma = a->GetComponent<Mover>();
    EXPECT_EQ(ma->follow.Get(), &a->transform().Find("Tip")->gameObject());
    EXPECT_EQ(ma->target.Get(), a->GetComponent<Target>());
    EXPECT_TRUE(ma->targetSetAtAwake);
    EXPECT_NEAR(b->transform().Find("Tip")->Position().x, -5, 1e-5);
}

TEST_F(SceneFixture, ASceneObjectMayStartFromATemplateAndOverrideItsFields) {
    Write("templates/Bullet.json", kBullet);
    // The template already has a Mover, so this entry changes the speed on that one and leaves its
    // other fields alone; follow still leads to the Tip that came with the template.
    Write("scenes/S.json", R"({ "objects": [ { "name": "Shot", "template": "Bullet", "position": [0, 9, 0],
        "components": [ { "type": "Mover", "fields": { "speed": 7 } } ] } ] })");
    SceneLoader::LoadSceneFile("S");
    GameObject* shot = runtime.GetWorld().FindByPath("Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetComponents<Mover>().size(), 1u) << "an override must not add a second Mover";
    EXPECT_FLOAT_EQ(shot->GetComponent<Mover>()->speed, 7);
    EXPECT_EQ(shot->GetComponent<Mover>()->follow.Get(), &shot->transform().Find("Tip")->gameObject());
}

struct BrokenCase {
    const char* name;
    const char* json;
    const char* message;  // the whole message must contain this
    // gtest uses this to show the case's name in a failure; without it the struct would be printed
    // as raw bytes.
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenSceneTest : public SceneFixture, public ::testing::WithParamInterface<BrokenCase> {};

/// An object nested `levels` deep, its innermost one taking `inner` as its last keys.
std::string Nested(int levels, const std::string& inner) {
    std::string open, close;
    // The opening text grows forwards and the closing text is put together from the inside out, so
    // the brackets match. Two levels give { "name": "N0", "children": [ { "name": "N1", inner } ]
    // }.
    for (int i = 0; i < levels; ++i) {
        open += R"({ "name": "N)" + std::to_string(i) + R"(", )" + (i + 1 < levels ? R"("children": [ )" : inner);
        close = (i + 1 < levels ? " ] }" : " }") + close;
    }
    return open + close;
}

TEST_P(BrokenSceneTest, IsRefusedWithTheFileObjectAndField) {
    const BrokenCase c = GetParam();
    Write("scenes/Broken.json", c.json);
    Write("templates/Bullet.json", kBullet);
    // Templates that contain themselves, directly or through another, and a chain whose every
    // template nests 10 levels: 8 of them stay under every file's limit and pass the total.
    Write("templates/Loop.json", R"({ "root": { "name": "L", "children": [ { "name": "Again", "template": "Loop" } ] } })");
    Write("templates/Ping.json", R"({ "root": { "name": "P", "children": [ { "name": "X", "template": "Pong" } ] } })");
    Write("templates/Pong.json", R"({ "root": { "name": "Q", "children": [ { "name": "Y", "template": "Ping" } ] } })");
    // The innermost object of each file has a child made from the next template, and the last file
    // ends the chain. No file nests more than 11 objects, but eight times 10 levels comes to about
    // 80, past the limit of 64.
    for (int t = 0; t < 8; ++t)
        Write("templates/Deep" + std::to_string(t) + ".json",
              R"({ "root": )" +
                  Nested(10, t + 1 < 8 ? R"("children": [ { "name": "Next", "template": "Deep)" + std::to_string(t + 1) + R"(" } ])"
                                       : R"("active": true)") +
                  " }");
    // Taken before the load, since a file may begin with good objects and fail on a later one.
    const size_t before = runtime.GetWorld().ObjectCount();
    try {
        SceneLoader::LoadSceneFile("Broken");
        // FAIL returns from the test, so the object count at the end is compared only after a
        // refusal.
        FAIL() << "accepted: " << c.name;
    } catch (const ContentError& e) {
        // Only a part of the message is compared, which leaves the wording around it free to
        // change. The scene's file name must be there too, even when the fault lies in a template
        // it uses.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("scenes/Broken.json"), std::string::npos) << e.what();
    }
    EXPECT_EQ(runtime.GetWorld().ObjectCount(), before) << "a refused file leaves nothing behind";
}

// Each file carries one fault, so a match cannot come from some other mistake. Where the place
// matters the expected text includes it, as the object path A/B or as component and field,
// Mover.sped. The number 1e999 is beyond the range of a double, about 1.8e308, so it fails while
// the JSON is being parsed.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"malformed", R"({ "objects": [ { "name": "A", } ] })", "malformed JSON"},
        BrokenCase{"no objects", R"({ "things": [] })", "\"objects\" array"},
        BrokenCase{"unnamed", R"({ "objects": [ { "components": [] } ] })", "needs a name"},
        BrokenCase{"unknown type", R"({ "objects": [ { "name": "A", "children": [ { "name": "B",
            "components": [ { "type": "Nope" } ] } ] } ] })", "object \"A/B\", field \"components\": unknown component type \"Nope\""},
        BrokenCase{"unknown field", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "sped": 1 } } ] } ] })", "object \"A\", field \"Mover.sped\": unknown field"},
        BrokenCase{"wrong type", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "count": "three" } } ] } ] })", "field \"Mover.count\": expected a number"},
        BrokenCase{"fraction for int", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "count": 1.5 } } ] } ] })", "expected a whole number"},
        BrokenCase{"dangling object", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "follow": "A/Ghost" } } ] } ] })", "field \"Mover.follow\": no object at path \"A/Ghost\""},
        BrokenCase{"ref without component", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "target": "A" } } ] } ] })", "has no Target"},
        BrokenCase{"missing template", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "bullet": "Rocket" } } ] } ] })", "no template \"Rocket\""},
        BrokenCase{"bad array element", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "stops": [1, "x"] } } ] } ] })", "element 1: expected a number"},
        BrokenCase{"bad vector", R"({ "objects": [ { "name": "A", "position": [1, 2] } ] })", "field \"position\""},
        BrokenCase{"layer out of range", R"({ "objects": [ { "name": "A", "layer": 40 } ] })", "0..31"},
        BrokenCase{"bad colour", R"({ "objects": [ { "name": "A", "components": [ { "type": "Mover",
            "fields": { "tint": "#GG0000" } } ] } ] })", "Mover.tint"},
        BrokenCase{"unknown object key", R"({ "objects": [ { "name": "A", "positon": [0,0,0] } ] })", "unknown object key"},
        BrokenCase{"number out of range", R"({ "objects": [ { "name": "A", "position": [1e999, 0, 0] } ] })",
                   "number overflow"},
        BrokenCase{"template self cycle", R"({ "objects": [ { "name": "A", "template": "Loop" } ] })",
                   "templates contain each other: Loop -> Loop"},
        BrokenCase{"template cycle through another", R"({ "objects": [ { "name": "A", "template": "Ping" } ] })",
                   "templates contain each other: Ping -> Pong -> Ping"},
        BrokenCase{"deep through templates", R"({ "objects": [ { "name": "A", "template": "Deep0" } ] })",
                   "deeper than 64 levels (templates included)"}),
    vantage::test::CaseName());

// A file of nothing but brackets is refused before anything walks it (copying a parsed tree
// into the cache recurses once per level).
TEST_F(SceneFixture, NestingFarTooDeepIsRefusedBeforeItIsWalked) {
    // The brackets balance, so depth is the one thing wrong with this text.
    const std::string deep = R"({ "objects": )" + std::string(100000, '[') + std::string(100000, ']') + " }";
    Write("scenes/Deep.json", deep);
    // The same text serves as a template, to try the other ways in: LoadJson and Templates.
    Write("templates/Deep.json", deep);
    try {
        SceneLoader::LoadSceneFile("Deep");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
    }
    Json out;
    // LoadJson reports a failure in the text it returns and does not throw, unlike the scene
    // loader.
    EXPECT_NE(Assets::LoadJson("templates/Deep.json", out).find("nested deeper than"), std::string::npos);
    // Passes in either of two ways: the template counts as absent, in which case Instantiate is
    // not called at all, or Instantiate returns null.
    EXPECT_FALSE(Templates::Exists("Deep") && Templates::Instantiate(TemplateRef{"Deep"}) != nullptr);
}

TEST_F(SceneFixture, AMissingTemplateAtRunTimeGivesNothingAndAnError) {
    Log::SetEchoToStderr(false);
    // Emptied first, so the entry found at the end was written by the calls in this test.
    Log::Clear();
    EXPECT_EQ(Templates::Instantiate(TemplateRef{"Nope"}), nullptr);
    // A name that is really a path out of the templates folder gives null like an unknown one.
    EXPECT_EQ(Templates::Instantiate(TemplateRef{"../etc/passwd"}), nullptr);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("no template \"Nope\""));
}

namespace {
struct Noisy : Component {
    // Static, so it counts every Noisy in the process, including objects the test holds no pointer
    // to.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};
}  // namespace

TEST_F(SceneFixture, ValidateBuildsNothingInTheRunningWorldAndWakesNobody) {
    // The type has to be known, or the file would be refused as naming an unknown component before
    // the point of the test is reached.
    TypeRegistry::Get().Add<Noisy>("Noisy");
    Write("scenes/N.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "Noisy" } ] } ] })");
    EXPECT_NO_THROW(SceneLoader::Validate("N"));
    EXPECT_EQ(Noisy::awakes, 0);
    EXPECT_EQ(runtime.GetWorld().ObjectCount(), 0u);
}

namespace {
// Plain data and not a component; the loader learns its keys from the RecordTraits specialisation
// below.
struct Briefing {
    std::string title;
    int enemies = 0;
    std::vector<float> limits;
};
struct Mission : Component {
    std::vector<Briefing> levels;
};
}  // namespace

// Ties each JSON key to a member; a key not listed here is refused, as "titel" is in the last
// test. The specialisation must stand before the first code that uses the traits for Briefing,
// which is the registration of the levels field.
template <>
struct vantage::RecordTraits<Briefing> {
    static constexpr auto fields = std::make_tuple(RecordField{"title", &Briefing::title},
                                                   RecordField{"enemies", &Briefing::enemies},
                                                   RecordField{"limits", &Briefing::limits});
};

TEST_F(SceneFixture, RecordsAreReadInlineOrFromTheirOwnFiles) {
    TypeRegistry::Get().Add<Mission>("Mission").Field("levels", &Mission::levels);
    // The fixture creates only the scenes and templates folders.
    std::filesystem::create_directories(root / "levels");
    Write("levels/two.json", R"({ "title": "Docks", "enemies": 4, "limits": [-30, 30] })");
    // An array element may be the record itself or a string naming a file, relative to the asset
    // root, that holds one. The inline record leaves out limits, so a record need not list all its
    // keys.
    Write("scenes/M.json", R"({ "objects": [ { "name": "GM", "components": [ { "type": "Mission", "fields": {
        "levels": [ { "title": "Roofs", "enemies": 2 }, "levels/two.json" ] } } ] } ] })");
    SceneLoader::LoadSceneFile("M");
    auto* m = runtime.GetWorld().FindByPath("GM")->GetComponent<Mission>();
    ASSERT_EQ(m->levels.size(), 2u);
    EXPECT_EQ(m->levels[0].title, "Roofs");
    EXPECT_EQ(m->levels[1].enemies, 4);
    EXPECT_EQ(m->levels[1].limits, (std::vector<float>{-30, 30}));
}

TEST_F(SceneFixture, ABrokenRecordNamesItsFileAndField) {
    TypeRegistry::Get().Add<Mission>("Mission").Field("levels", &Mission::levels);
    std::filesystem::create_directories(root / "levels");
    Write("levels/bad.json", R"({ "title": "Docks", "enemies": "four" })");
    // Three faults in turn: a wrong type inside the record's file, a file that does not exist and
    // a misspelt key in an inline record. M.json is written anew for each.
    for (const char* levels : {R"(["levels/bad.json"])", R"(["levels/none.json"])", R"([{"titel": "x"}])"}) {
        Write("scenes/M.json", std::string(R"({ "objects": [ { "name": "GM", "components": [ { "type": "Mission",
            "fields": { "levels": )") + levels + "} } ] } ] }");
        try {
            SceneLoader::LoadSceneFile("M");
            // ADD_FAILURE notes the failure and goes on, where FAIL would return and leave the
            // remaining cases untried.
            ADD_FAILURE() << "accepted " << levels;
        } catch (const ContentError& e) {
            const std::string what = e.what();
            // Required in all three cases: even when the fault is in a separate file, the message
            // must lead back to the component field that asked for it.
            EXPECT_NE(what.find("Mission.levels"), std::string::npos) << what;
            // Any one of the three texts satisfies this check in any round; on a failure the whole
            // message is printed.
            EXPECT_TRUE(what.find("enemies: expected a number") != std::string::npos ||
                        what.find("no asset \"levels/none.json\"") != std::string::npos ||
                        what.find("unknown record field \"titel\"") != std::string::npos)
                << what;
        }
    }
}
