/*
 * Checks the tool that turns a character rig, held as a JSON tree of named bones, into a ragdoll
 * and back. The builder is driven by switches: a test sets some, calls Run, then reads the outcome
 * from the rig, the builder's fields and the log. The builder works on the fixture's own rig, so
 * its edits show there. Bone paths have to be found before a build can use them, in the same Run
 * or an earlier one. The last test uses only the free functions AddRagdoll and RemoveRagdoll, on a
 * plain rig and on shipped templates.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/tools/ComopentAdd.h"

namespace vantage::test {
namespace {

using Json = ComopentAdd::Json;

/// A rig with the usual humanoid bone names, feet and toes, and (when `armed`) a held weapon with
/// its own collider.
Json UsualRig(bool armed = true) {
    auto bone = [](const std::string& name, Json children = Json::array()) {
        Json o = Json::object();
        o["name"] = name;
        if (!children.empty()) o["children"] = std::move(children);
        return o;
    };
    // Nests the names from the inside out: for A, B, C it starts with C, wraps B around it at i =
    // 1 and A at i = 0, and returns A. The index is tested before it is decremented, so the body
    // never sees a wrapped unsigned value. At least one name is needed, since back() on an empty
    // list is undefined.
    auto chain = [&](std::vector<std::string> names) {
        Json o = bone(names.back());
        for (size_t i = names.size() - 1; i-- > 0;) o = bone(names[i], Json::array({o}));
        return o;
    };
    Json weapon = bone("Rifle");
    // The one collider that does not come from the ragdoll build; it raises the collider count of
    // the removal test from 11 to 12.
    weapon["components"] = Json::parse(R"([{"type": "BoxCollider", "fields": {"size": [0.1, 0.1, 1]}}])");
    Json rightHand = armed ? bone("mixamorig:RightHand", Json::array({weapon})) : bone("mixamorig:RightHand");
    Json rightArm = bone("mixamorig:RightShoulder",
                         Json::array({bone("mixamorig:RightArm", Json::array({bone("mixamorig:RightForeArm",
                                                                                   Json::array({rightHand}))}))}));
    Json neck = chain({"mixamorig:Neck", "mixamorig:Head", "mixamorig:HeadTop_End"});
    // Spine1 and Spine2 also contain the word Spine, so a search by name has to choose between
    // three candidates; the mapping test expects the outermost. Neck and both shoulders hang from
    // Spine2, so the joints of the head and arms have to reach past several bones to their
    // connected body.
    Json spine = bone("mixamorig:Spine", Json::array({bone("mixamorig:Spine1", Json::array({bone(
                                                           "mixamorig:Spine2",
                                                           Json::array({neck, chain({"mixamorig:LeftShoulder",
                                                                                     "mixamorig:LeftArm",
                                                                                     "mixamorig:LeftForeArm",
                                                                                     "mixamorig:LeftHand"}),
                                                                        rightArm}))}))}));
    Json hips = bone("mixamorig:Hips",
                     Json::array({spine,
                                  chain({"mixamorig:LeftUpLeg", "mixamorig:LeftLeg", "mixamorig:LeftFoot", "mixamorig:LeftToeBase"}),
                                  chain({"mixamorig:RightUpLeg", "mixamorig:RightLeg", "mixamorig:RightFoot",
                                         "mixamorig:RightToeBase"})}));
    Json root = bone("Character", Json::array({hips}));
    // A component that is no ragdoll part, so a removal that strips too much can be noticed.
    root["components"] = Json::parse(R"([{"type": "Animator", "fields": {}}])");
    return root;
}

/// Types of the components on the object at `path`.
std::vector<std::string> TypesAt(ComopentAdd& b, const std::string& path) {
    std::vector<std::string> out;
    // A path that leads nowhere gives the same empty list as a bone without components.
    if (Json* o = b.At(path); o && o->contains("components"))
        for (const Json& c : (*o)["components"]) out.push_back(c["type"].get<std::string>());
    return out;
}

// Finds the first component of the type and returns a pointer into the live rig, or null when the
// object, its component list or the type is absent. Adding or removing components can move the
// array's storage, so look the pointer up again after another Run.
const Json* ComponentAt(ComopentAdd& b, const std::string& path, const std::string& type) {
    Json* o = b.At(path);
    if (!o || !o->contains("components")) return nullptr;
    for (const Json& c : (*o)["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

// Counts lines, not occurrences: a line holding the text twice adds one, because the comparison
// yields 0 or 1.
int LogLinesWith(const std::string& text) {
    int n = 0;
    for (const LogLine& l : Log::Lines()) n += l.text.find(text) != std::string::npos;
    return n;
}

// Gives a test a fresh armed rig with a builder bound to it. The log is shared by the whole
// process, so it is emptied and silenced before the test, and its echo is switched back on
// afterwards.
struct RagdollBuilderTest : ::testing::Test {
    RagdollBuilderTest() {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    ~RagdollBuilderTest() override { Log::SetEchoToStderr(true); }

    // Has to stay above the builder: members are initialised in order of declaration, and the
    // builder is constructed from this rig.
    Json rig = UsualRig();
    ComopentAdd builder{rig};
    // Paths start below the root object, so Character does not appear in them.
    static constexpr const char* kSpine = "mixamorig:Hips/mixamorig:Spine";

    // Finds and builds in a single Run, which therefore has to do the finding first. A failed
    // assertion ends only this helper, not the test that called it.
    void Build() {
        builder.isFind = true;
        builder.isCreateRagdoll = true;
        std::string error;
        ASSERT_TRUE(builder.Run(error)) << error;
    }
};

TEST_F(RagdollBuilderTest, MapsTheUsualBoneNamesAndLeavesTheFeetBare) {
    builder.isFind = true;
    std::string error;
    ASSERT_TRUE(builder.Run(error));
    // The switch is cleared by the Run that served it, so the second Run below builds from the
    // paths already stored.
    EXPECT_FALSE(builder.isFind);
    struct Case { const std::string* field; std::string path; } cases[] = {
        {&builder.hips, "mixamorig:Hips"},
        {&builder.middleSpine, kSpine},  // not Spine1 or Spine2
        {&builder.head, std::string(kSpine) + "/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head"},
        {&builder.leftKnee, "mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg"},
        {&builder.righthips, "mixamorig:Hips/mixamorig:RightUpLeg"},
        {&builder.leftfoot, "mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot"},
        {&builder.LeftForeArm, std::string(kSpine) + "/mixamorig:Spine1/mixamorig:Spine2/mixamorig:LeftShoulder/"
                                                     "mixamorig:LeftArm/mixamorig:LeftForeArm"},
    };
    for (const Case& c : cases) EXPECT_EQ(*c.field, c.path);

    builder.isCreateRagdoll = true;
    ASSERT_TRUE(builder.Run(error)) << error;
    // The comparison covers order as well: collider, body, then joint. The hips carry the other
    // parts and have no joint of their own.
    EXPECT_EQ(TypesAt(builder, builder.hips), (std::vector<std::string>{"BoxCollider", "Rigidbody"}));
    EXPECT_EQ(TypesAt(builder, builder.middleSpine),
              (std::vector<std::string>{"BoxCollider", "Rigidbody", "CharacterJoint"}));
    EXPECT_EQ(TypesAt(builder, builder.head),
              (std::vector<std::string>{"SphereCollider", "Rigidbody", "CharacterJoint"}));
    // The foot paths are known, yet the build puts nothing on them. That leaves eleven bones with
    // parts: hips, middle spine, head, and an upper arm, forearm, thigh and shin on either side.
    EXPECT_TRUE(TypesAt(builder, builder.leftfoot).empty());
    EXPECT_TRUE(TypesAt(builder, builder.rightfoot).empty());
    EXPECT_TRUE(TypesAt(builder, std::string(kSpine) + "/mixamorig:Spine1").empty());
}

TEST_F(RagdollBuilderTest, GivesEachMainBoneItsColliderBodyAndJoint) {
    Build();
    // A height of 0 marks a bone whose collider is no capsule and skips the capsule checks. The
    // parent is the ragdoll's, not the rig's: the head hangs from Neck in the tree but is joined
    // to the middle spine.
    struct Case { const std::string* bone; const char* collider; double height; const std::string* parent; } cases[] = {
        {&builder.LeftArm, "CapsuleCollider", 0.36, &builder.middleSpine},
        {&builder.RightForeArm, "CapsuleCollider", 0.3, &builder.RightArm},
        {&builder.lefthips, "CapsuleCollider", 0.4143554, &builder.hips},
        {&builder.rightKnee, "CapsuleCollider", 0.5019006, &builder.righthips},
        {&builder.head, "SphereCollider", 0, &builder.middleSpine},
        {&builder.middleSpine, "BoxCollider", 0, &builder.hips},
    };
    for (const Case& c : cases) {
        const Json* collider = ComponentAt(builder, *c.bone, c.collider);
        ASSERT_NE(collider, nullptr) << *c.bone;
        if (c.height > 0) {
            EXPECT_DOUBLE_EQ((*collider)["fields"]["height"].get<double>(), c.height) << *c.bone;
            EXPECT_EQ((*collider)["fields"]["direction"], 1) << *c.bone;  // along the bone's Y
        }
        const Json* body = ComponentAt(builder, *c.bone, "Rigidbody");
        ASSERT_NE(body, nullptr);
        // Mass and the kinematic flag are the same for the whole table, box, sphere and capsule
        // bones alike.
        EXPECT_DOUBLE_EQ((*body)["fields"]["mass"].get<double>(), 3.125);
        EXPECT_TRUE((*body)["fields"]["isKinematic"].get<bool>());
        const Json* joint = ComponentAt(builder, *c.bone, "CharacterJoint");
        ASSERT_NE(joint, nullptr) << *c.bone;
        const Json& f = (*joint)["fields"];
        // The joint names the other body by its path from the root, the same string the builder
        // keeps for that bone.
        EXPECT_EQ(f["connectedBody"], *c.parent) << *c.bone;
        EXPECT_EQ(f["axis"], Json::parse("[-1, 0, 0]"));
        EXPECT_EQ(f["swingAxis"], Json::parse("[0, 0, 1]"));
        // Without limits of its own, a joint gets twist -20..20, swing 10 and 0.
        EXPECT_EQ(f["lowTwistLimit"], -20);
        EXPECT_EQ(f["highTwistLimit"], 20);
        EXPECT_EQ(f["swing1Limit"], 10);
        EXPECT_EQ(f["swing2Limit"], 0);
        EXPECT_EQ(f["enablePreprocessing"], false);
    }
    // The right shin's collider leans the other way from the left one's.
    EXPECT_LT((*ComponentAt(builder, builder.rightKnee, "CapsuleCollider"))["fields"]["center"][0].get<double>(), 0);
    // Only the sign of the x offset is compared; its size may change without touching this test.
    EXPECT_GT((*ComponentAt(builder, builder.leftKnee, "CapsuleCollider"))["fields"]["center"][0].get<double>(), 0);
    EXPECT_EQ(ComponentAt(builder, builder.hips, "CharacterJoint"), nullptr);
}

TEST_F(RagdollBuilderTest, BuildingAgainAddsNothingAndWarnsForEveryPart) {
    Build();
    // A copy by value, since the second build works on the same rig object.
    const Json once = rig;
    // Without this the counts below would include lines from the first build.
    Log::Clear();
    Build();
    EXPECT_EQ(rig, once);
    // One warning for a part that is already there: eleven colliders and eleven bodies, but ten
    // joints because the hips have none. The rifle's collider sits on no main bone and is not
    // counted.
    EXPECT_EQ(LogLinesWith("Existing collider "), 11);
    EXPECT_EQ(LogLinesWith("Existing rigidbody "), 11);
    EXPECT_EQ(LogLinesWith("Existing joint "), 10);
    EXPECT_TRUE(Log::Contains("Existing collider mixamorig:Head found of type SphereCollider"));
}

TEST_F(RagdollBuilderTest, ListsActiveBodiesAndGivesThemHitBoxesOwnedByTheRoot) {
    Build();
    (*builder.At(builder.RightArm))["active"] = false;  // its forearm goes with it
    // Both requests are served by one Run, and the boxes are expected on the listed bodies but not
    // on the inactive forearm.
    builder.isRetiveData = true;
    builder.AssignHitboxesToList = true;
    // The name of the hit box field that receives the owner; it is written as ".", the path of the
    // root itself.
    builder.ownerField = "zombie";
    std::string error;
    ASSERT_TRUE(builder.Run(error));
    EXPECT_TRUE(Log::Contains("Retrived"));
    // Eleven bodies less two: the right upper arm is switched off, and the forearm below it is
    // left out although its own flag was not touched.
    ASSERT_EQ(builder._listOfJoints.size(), 9u);
    EXPECT_EQ(builder._listOfJoints.front(), builder.hips);  // hierarchy order
    EXPECT_EQ(builder._listOfJoints[1], builder.middleSpine);
    for (const std::string& body : builder._listOfJoints) {
        const Json* hitbox = ComponentAt(builder, body, "BodyPartHitbox");
        ASSERT_NE(hitbox, nullptr) << body;
        EXPECT_EQ((*hitbox)["fields"]["zombie"], ".") << body;
        EXPECT_EQ((*hitbox)["fields"]["isHead"], body == builder.head) << body;
    }
    EXPECT_EQ(ComponentAt(builder, builder.RightForeArm, "BodyPartHitbox"), nullptr);
}

TEST_F(RagdollBuilderTest, RemovingCountsThePartsOfTheWholeRig) {
    std::string error;
    // Adds the parts, hit boxes included, without running a find on the builder. The removal must
    // therefore walk the rig instead of relying on found paths.
    ASSERT_TRUE(AddRagdoll(rig, "enemy", error)) << error;
    Log::Clear();
    builder.isWantToRemoveHitboxes = builder.isWantToRemoveCharacterJoint = true;
    builder.isWantToRemoveRigidBody = builder.isWantToRemoveColliders = true;
    ASSERT_TRUE(builder.Run(error));
    for (const char* line : {"LengthOfDamages : 11", "LengthOfJoints : 10", "LengthOfRigidBody : 11",
                             "LengthOfColliders : 12"})  // the rifle's collider too
        EXPECT_TRUE(Log::Contains(line)) << line;
    // Searching the text of the whole tree catches a leftover at any depth, on the weapon as well
    // as on the bones.
    EXPECT_EQ(rig.dump().find("Collider"), std::string::npos);
    EXPECT_NE(rig.dump().find("Animator"), std::string::npos);
}

TEST_F(RagdollBuilderTest, ARigMissingABoneIsRefusedByName) {
    builder.isFind = true;
    std::string error;
    ASSERT_TRUE(builder.Run(error));
    // Taken after the find, so the comparison below concerns the refused builds alone.
    const Json before = rig;
    struct Case { std::string* field; const char* named; } cases[] = {
        {&builder.leftKnee, "leftKnee (a name containing \"LeftLeg\")"},
        {&builder.head, "head (a name ending with \"Head\")"},
    };
    // Blanks one path at a time and puts it back at the end of the round, so the error concerns
    // just the bone under test. The other ten are still known then, yet the rig must come out
    // unchanged, so a missing bone may not be discovered halfway with parts left behind.
    for (const Case& c : cases) {
        const std::string kept = *c.field;
        c.field->clear();
        builder.isCreateRagdoll = true;
        EXPECT_FALSE(builder.Run(error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(rig, before);  // nothing half built
        *c.field = kept;
    }
}

TEST(RigTool, AddThenRemoveGivesBackTheRigAndTheShippedTemplatesComeFromIt) {
    Log::SetEchoToStderr(false);
    // Unarmed, so the rig holds no collider before the build and the result can be compared with
    // it whole.
    Json rig = UsualRig(false);
    const Json bare = rig;
    std::string error;
    ASSERT_TRUE(AddRagdoll(rig, "civil", error)) << error;
    // Rules out a round trip that passes only because nothing was added.
    EXPECT_NE(rig, bare);
    RemoveRagdoll(rig);
    EXPECT_EQ(rig, bare);

    // A shipped character template, stripped and built again, is the same file.
    for (const auto& [name, owner] : std::vector<std::pair<std::string, std::string>>{
             {"Humanoid_ArmedEnemy", "enemy"}, {"Humanoid_Civilian", "civil"}, {"Humanoid_Zombie", "zombie"}}) {
        std::ifstream in(std::string(VANTAGE_SOURCE_DIR) + "/assets/templates/" + name + ".json");
        ASSERT_TRUE(in) << name;
        const Json shipped = Json::parse(in);
        Json again = shipped;
        RemoveRagdoll(again["root"]);
        // Makes sure the strip really happened. Building over existing parts adds nothing, so
        // without this the comparison below could pass on an untouched template.
        EXPECT_EQ(again.dump().find("CharacterJoint"), std::string::npos) << name;
        ASSERT_TRUE(AddRagdoll(again["root"], owner, error)) << error;
        // Array order counts in this comparison, so the rebuilt components have to land in the
        // same places as in the shipped file. Changing a value the build writes means the
        // templates have to be rebuilt too.
        EXPECT_EQ(again, shipped) << name;
    }
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace vantage::test
