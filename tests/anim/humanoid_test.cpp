/*
 * Checks the character templates against what the game needs of them: bone names, physics parts,
 * held weapons, skins, faces, stance and triggers. Several cases loop over the roles or a small
 * table, spawn a character, inspect it and destroy it before the next one takes the same spot.
 * Where a pose or a face matters, frames are run first and the bones, skin weights or ray casts
 * are read afterwards. The last three cases read controllers, clips and check results without
 * spawning anybody.
 */
#include <set>

#include "engine/anim/AimIK.h"
#include "engine/anim/FaceExpression.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/OffscreenIndicator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ContentChecks.h"
#include "game/tools/CharacterSkin.h"
#include "tests/anim/CharacterFixture.h"

namespace vantage::test {
namespace {

using HumanoidTest = CharacterFixture;

// Lists each parent before its children and finishes one branch before starting the next. The
// bone-name test depends on this order, because there a later match replaces an earlier one. A
// child whose handle no longer resolves is skipped along with everything below it.
std::vector<GameObject*> InHierarchyOrder(GameObject* root) {
    std::vector<GameObject*> out;
    // A std::function is used so that the lambda can call itself by name; it captures that name by
    // reference.
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        out.push_back(o);
        for (const ObjectHandle& c : o->transform().Children())
            if (GameObject* child = c.Get()) walk(child);
    };
    walk(root);
    return out;
}

// The size test must come first: for a shorter s the subtraction would wrap round to a huge
// position and compare would throw.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_F(HumanoidTest, RigToolsFindExactlyTheBonesByTheirUsualNames) {
    // The name tests a ragdoll builder runs over the rig, in hierarchy order, a later match
    // replacing an earlier one: body pieces and weapons must not be taken for bones.
    struct Test { const char* bone; bool contains; const char* text; } tests[] = {
        {"Hips", true, "Hips"}, {"LeftUpLeg", true, "LeftUpLeg"}, {"RightUpLeg", true, "RightUpLeg"},
        {"LeftLeg", true, "LeftLeg"}, {"RightLeg", true, "RightLeg"}, {"LeftFoot", true, "LeftFoot"},
        {"RightFoot", true, "RightFoot"}, {"LeftArm", true, "LeftArm"}, {"RightArm", true, "RightArm"},
        {"LeftForeArm", true, "LeftForeArm"}, {"RightForeArm", true, "RightForeArm"},
        {"Spine", false, "Spine"}, {"Head", false, "Head"},
    };
    for (const Role& role : Roles()) {
        GameObject* c = Spawn(role.templateName);
        for (const Test& t : tests) {
            GameObject* found = nullptr;
            // The loop runs on after a match, so a part further down with a longer name, such as
            // one containing "LeftLeg", would replace the bone and fail the name check below.
            for (GameObject* o : InHierarchyOrder(c)) {
                const std::string& n = o->Name();
                if (t.contains ? n.find(t.text) != std::string::npos : EndsWith(n, t.text)) found = o;
            }
            ASSERT_NE(found, nullptr) << role.templateName << " " << t.bone;
            EXPECT_EQ(found->Name(), t.bone) << role.templateName;
        }
        // The numbered spine bones above the one the tools pick.
        EXPECT_TRUE(Bone(c, "Spine").Find("Spine1/Spine2/Neck/Head"));
        world.DestroyImmediate(c);
    }
}

TEST_F(HumanoidTest, EveryMainBoneHasAColliderBodyAndHitBoxOnTheCharactersLayer) {
    for (const Role& role : Roles()) {
        GameObject* c = Spawn(role.templateName);
        for (const std::string& name : MainBones()) {
            GameObject& bone = Bone(c, name).gameObject();
            EXPECT_EQ(bone.Layer(), role.layer) << role.templateName << " " << name;
            EXPECT_NE(bone.GetComponent<Collider>(), nullptr) << name;
            auto* rb = bone.GetComponent<Rigidbody>();
            ASSERT_NE(rb, nullptr) << name;
            EXPECT_FLOAT_EQ(rb->mass, 3.125f);
            auto* hitbox = bone.GetComponent<BodyPartHitbox>();
            ASSERT_NE(hitbox, nullptr) << role.templateName << " " << name;
            // Must be true for Head and false for the other ten bones.
            EXPECT_EQ(hitbox->isHead, name == "Head") << name;
        }
        // Feet and hands have no physics parts.
        EXPECT_EQ(Bone(c, "LeftFoot").gameObject().GetComponent<Rigidbody>(), nullptr);
        // Eleven bodies joined into one tree need ten joints, one fewer than there are parts.
        EXPECT_EQ(c->GetComponentsInChildren<CharacterJoint>().size(), 10u);
        world.DestroyImmediate(c);
    }
}

TEST_F(HumanoidTest, HitBoxesLeadToTheCharacterAsItsRoleExpects) {
    // The second column is a pointer to a member: the field of the hit box that must lead back to
    // the character. Friendly characters are reached through enemy and hostages through civil, so
    // the field does not simply follow the template's name.
    struct Case { const char* templateName; ObjectHandle BodyPartHitbox::*owner; } cases[] = {
        {"Humanoid_ArmedEnemy", &BodyPartHitbox::enemy}, {"Humanoid_Friendly", &BodyPartHitbox::enemy},
        {"Humanoid_Civilian", &BodyPartHitbox::civil}, {"Humanoid_Hostage", &BodyPartHitbox::civil},
        {"Humanoid_Santa", &BodyPartHitbox::santa}, {"Humanoid_Zombie", &BodyPartHitbox::zombie},
    };
    for (const Case& c : cases) {
        GameObject* character = Spawn(c.templateName);
        for (BodyPartHitbox* h : character->GetComponentsInChildren<BodyPartHitbox>())
            EXPECT_EQ((h->*c.owner).Get(), character) << c.templateName << " " << h->gameObject().Name();
        world.DestroyImmediate(character);
    }
}

TEST_F(HumanoidTest, HeldWeaponsCanBeDroppedAndAimedWith) {
    GameObject* enemy = Spawn("Humanoid_ArmedEnemy");
    Transform& hand = Bone(enemy, "RightHand");
    Transform* rifle = hand.Find("Rifle");
    Transform* handgun = hand.Find("Handgun");
    // Both pointers are dereferenced from here on, so the test has to stop if either weapon is
    // absent.
    ASSERT_TRUE(rifle && handgun);
    EXPECT_TRUE(rifle->gameObject().ActiveSelf());
    EXPECT_FALSE(handgun->gameObject().ActiveSelf());  // shown by the character's own code
    // The rifle's rigid body may sit on the rifle or anywhere below it, while the handgun's must
    // be on the handgun object itself, hence the two kinds of look-up.
    EXPECT_NE(rifle->gameObject().GetComponentInChildren<Rigidbody>(), nullptr);
    EXPECT_NE(handgun->gameObject().GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(rifle->Find("RifleBody/Muzzle/MuzzleFlash"), nullptr);
    auto* aim = enemy->GetComponent<AimIK>();
    ASSERT_NE(aim, nullptr);
    EXPECT_FALSE(aim->Enabled());  // the character switches aiming on
    EXPECT_EQ(aim->aimTransform.Get(), &rifle->Find("RifleBody/Muzzle")->gameObject());
    EXPECT_NE(enemy->transform().Find("Indicator")->gameObject().GetComponent<OffscreenIndicator>(), nullptr);
    // Aimed, the rifle points at the target.
    enemy->GetComponent<Animator>()->SetTrigger("Aim");
    // The target is set before aiming is switched on, so no frame aims at an older position.
    aim->targetPosition = Vec3(-6, 3, 12);
    aim->SetEnabled(true);
    Seconds(0.5f);
    // Read after the frames have run, because the muzzle moves as the character aims. The wanted
    // direction is taken from this point to the target, and the two may differ by less than 2
    // degrees.
    const Vec3 muzzle = aim->aimTransform->transform().Position();
    EXPECT_LT(math::Angle(aim->AimDirection(), Vec3(-6, 3, 12) - muzzle), 2.0f);
}

/// Where the skin's vertices are now: each through its weighted bones, as the vertex shader
/// puts them.
Bounds SkinBounds(SkinnedMeshRenderer& skin) {
    std::vector<Mat4> palette;
    skin.BonePalette(palette);
    const auto mesh = skin.SharedMesh();
    // Starts inside out, with min far above max, so the first vertex sets both corners.
    Bounds b{Vec3(1e9f), Vec3(-1e9f)};
    for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const BoneWeight& w = mesh->BoneWeights()[i];
        // Adds up where each of four bones would put the vertex, scaled by its weight: with
        // weights 0.75 and 0.25 the point lies a quarter of the way from the first bone's result
        // to the second's. The weights must sum to 1, or the point would be scaled towards or away
        // from the origin. The 1 in Vec4 lets the matrices' translation take effect.
        Vec3 p(0);
        for (int k = 0; k < 4; ++k)
            p += w.weight[size_t(k)] * Vec3(palette[size_t(w.boneIndex[size_t(k)])] * Vec4(mesh->Vertices()[i], 1));
        b.Encapsulate(p);
    }
    return b;
}

TEST_F(HumanoidTest, IsOneSkinPerLevelOfDetailWithAFaceAndClothes) {
    for (const Role& role : Roles()) {
        GameObject* c = Spawn(role.templateName);
        Frames(1);
        auto* skin = c->GetComponent<CharacterSkin>();
        ASSERT_NE(skin, nullptr) << role.templateName;
        SkinnedMeshRenderer* near = skin->Level(0);
        SkinnedMeshRenderer* far = skin->Level(1);
        ASSERT_TRUE(near && far) << role.templateName;
        EXPECT_EQ(c->GetComponentsInChildren<SkinnedMeshRenderer>().size(), 2u) << role.templateName;
        EXPECT_EQ(c->transform().Find("Skin_Near"), nullptr);  // the parts went into the skins
        // Plain mesh renderers may remain only on other layers. A body part that had kept its own
        // renderer would be on the role's layer and be caught here.
        for (MeshRenderer* r : c->GetComponentsInChildren<MeshRenderer>())
            EXPECT_NE(r->gameObject().Layer(), role.layer) << r->gameObject().Path();  // only held weapons
        for (SkinnedMeshRenderer* s : {near, far}) {
            EXPECT_EQ(s->rootBone.Get(), &Bone(c, "Hips").gameObject());
            EXPECT_EQ(s->gameObject().Layer(), role.layer);
            EXPECT_EQ(s->SharedMesh()->Validate(), "");
            // The renderer's materials are matched to the submeshes one for one, so the counts
            // must agree.
            EXPECT_EQ(s->SharedMaterials().size(), size_t(s->SharedMesh()->SubMeshCount()));
        }
        const auto nearMesh = near->SharedMesh();
        // An index below 0 means that the mesh lacks the shape. Only the near mesh is asked for
        // the three shapes.
        for (const char* shape : {"Blink", "Pain", "Scream"})
            EXPECT_GE(nearMesh->BlendShapeIndex(shape), 0) << role.templateName << " " << shape;
        EXPECT_GE(nearMesh->SubMeshCount(), 6) << role.templateName;  // skin, eyes, mouth, shirt, trousers, shoes...
        EXPECT_LT(far->SharedMesh()->Vertices().size(), 800u) << role.templateName;
        // The far mesh has a fixed limit above and a relative one here: beside a near mesh of 1500
        // vertices it could have at most 749.
        EXPECT_LT(far->SharedMesh()->Vertices().size() * 2, nearMesh->Vertices().size()) << role.templateName;
        world.DestroyImmediate(c);
    }
}

TEST_F(HumanoidTest, FacesBlinkScreamAndGrimaceOnTheSkin) {
    GameObject* civilian = Spawn("Humanoid_Civilian");
    GameObject* zombie = Spawn("Humanoid_Zombie", Vec3(3, 0, 0));
    auto* face = civilian->GetComponent<FaceExpression>();
    ASSERT_NE(face, nullptr);
    SkinnedMeshRenderer* skin = civilian->GetComponent<CharacterSkin>()->Level(0);
    const int blinkShape = skin->SharedMesh()->BlendShapeIndex("Blink");
    // Alive: the eyes shut now and then, briefly, and are open most of the time.
    int shut = 0, open = 0, blinks = 0;
    bool wasShut = false;
    for (int i = 0; i < 500; ++i) {  // 10 s
        Frames(1);
        // A weight above 0.9 counts as shut, so frames in which the lids are only part of the way
        // count as open.
        const bool isShut = skin->GetBlendShapeWeight(blinkShape) > 0.9f;
        (isShut ? shut : open) += 1;
        // Adds 1 only on the frame where the eyes go from open to shut, so a blink that lasts
        // several frames is counted once.
        blinks += isShut && !wasShut;
        wasShut = isShut;
    }
    EXPECT_GE(blinks, 2);
    EXPECT_LE(blinks, 6);
    // Out of 500 frames this allows at most 23 shut ones: 477 is more than 460, but with 24 shut,
    // 476 is less than 480.
    EXPECT_GT(open, shut * 20);
    // A blink moves the eyes on the drawn mesh.
    skin->SetBlendShapeWeight(blinkShape, 1);
    // The weight was set by hand and the mesh is read with no frame in between, since the face
    // drives this weight itself while frames run.
    EXPECT_NE(skin->DeformedMesh()->Vertices(), skin->SharedMesh()->Vertices());
    // A hit that does not kill twists the face for a moment.
    skin->SetBlendShapeWeight(blinkShape, 0);
    const int painShape = skin->SharedMesh()->BlendShapeIndex("Pain");
    face->Wince();
    // One frame is enough for the wince to show, and a second later it must be gone completely.
    // The ragdoll further down differs: its Pain weight stays at 1.
    Frames(1);
    EXPECT_GT(skin->GetBlendShapeWeight(painShape), 0.9f);
    Seconds(1);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(painShape), 0);
    // A zombie's scream opens its mouth; a fallen body keeps a pained face.
    zombie->GetComponent<Animator>()->SetTrigger("Scream");
    civilian->GetComponent<RagdollSwitch>()->SetRagdoll(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(zombie->GetComponent<FaceExpression>()->Scream(), 1);
    SkinnedMeshRenderer* zombieSkin = zombie->GetComponent<CharacterSkin>()->Level(0);
    EXPECT_FLOAT_EQ(zombieSkin->GetBlendShapeWeight(zombieSkin->SharedMesh()->BlendShapeIndex("Scream")), 1);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(skin->SharedMesh()->BlendShapeIndex("Pain")), 1);
    // The civilian was given no scream, so its value must stay 0 while the zombie's is 1; the two
    // faces do not share their state.
    EXPECT_FLOAT_EQ(face->Scream(), 0);
}

TEST_F(HumanoidTest, LooksLikeAPersonStandingOnTheGround) {
    for (const Role& role : Roles()) {
        GameObject* c = Spawn(role.templateName);
        // Building a std::string makes == compare the text; comparing two const char pointers
        // would compare addresses.
        c->GetComponent<Animator>()->Play(role.controller == std::string("Zombie") ? "ZombieIdle" : "Idle");
        // Santa is first sent to Idle by the line above and then to his own idle, so this call has
        // to come second.
        if (role.controller == std::string("Santa")) c->GetComponent<Animator>()->Play("SantaIdle");
        Seconds(0.5f);
        for (int level = 0; level < 2; ++level) {
            SkinnedMeshRenderer& skin = *c->GetComponent<CharacterSkin>()->Level(level);
            const Bounds body = SkinBounds(skin);
            const Bounds culled = skin.WorldBounds();  // what culling and shadows go by: around the posed skin
            // The culling box must hold the whole posed body, or parts still in view could be
            // skipped in drawing. It must also fit closely: less than 0.3 taller than the body.
            EXPECT_TRUE(culled.Contains(body.min) && culled.Contains(body.max)) << role.templateName;
            EXPECT_LT(culled.Size().y, body.Size().y + 0.3f) << role.templateName;
            EXPECT_NEAR(body.min.y, 0.0f, 0.05f) << role.templateName;  // shoes on the ground
            EXPECT_GT(body.max.y, 1.65f) << role.templateName;
            EXPECT_LT(body.max.y, 2.0f) << role.templateName;
            // Arms stretched out sideways would go well beyond this width, so it also shows that
            // the idle pose was taken up.
            EXPECT_LT(body.Size().x, 0.9f) << role.templateName;
        }
        // Head over chest over hips over knees over feet.
        const char* column[] = {"Head", "Spine2", "Hips", "LeftLeg", "LeftFoot"};
        // Five names make four pairs, and the bound keeps i + 1 inside the array. Each bone must
        // be more than 0.2 above the next one.
        for (int i = 0; i + 1 < 5; ++i)
            EXPECT_GT(Bone(c, column[i]).Position().y, Bone(c, column[i + 1]).Position().y + 0.2f)
                << role.templateName << " " << column[i];
        // Seen from in front through a scope, a shot at the face meets the head.
        const Vec3 face = Bone(c, "Head").TransformPoint(Vec3(0, 0.12f, 0));
        const auto hit = Physics::Raycast(face + Vec3(0, 0, 20), Vec3(0, 0, -1), 40, layers::Bit(role.layer));
        ASSERT_TRUE(hit) << role.templateName;
        EXPECT_EQ(hit->gameObject->Name(), "Head") << role.templateName;
        world.DestroyImmediate(c);
    }
}

TEST_F(HumanoidTest, ControllersKnowEveryTriggerTheCharactersSet) {
    // Trigger names are matched with their case and spaces, so Enemy's "walk" and Civilian's
    // "Walk" are different names. Changing a spelling here would no longer check the name that the
    // characters set.
    struct Case { const char* controller; std::vector<std::string> triggers; } cases[] = {
        {"Enemy", {"Aim", "Cover", "drunkWalk", "pistolIdle", "Idle", "Idle_LookAround", "walk", "Run", "RifleIdle",
                   "ShootingRifle", "Reload", "Look", "Listen", "Hostage", "Scared", "Talking", "Open Car",
                   "Mobile Call", "Yell", "walk_Call", "walk_Text", "AimShoot", "kneeIdle", "StandPose", "BombPlant"}},
        {"Civilian", {"Cover", "Idle", "Walk", "Run", "Hostage", "Fire", "walk_with_Call", "pistolIdle"}},
        {"Zombie", {"Idle", "Walk", "Run", "Attack", "Scream", "Slapleft", "Slapright", "NeckBite"}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto controller = AnimatorControllers::Load(std::string("anim/controllers/") + c.controller + ".json", error);
        ASSERT_TRUE(controller) << error;
        for (const std::string& t : c.triggers) EXPECT_TRUE(controller->HasTrigger(t)) << c.controller << " " << t;
    }
}

TEST_F(HumanoidTest, ZombieClipsCallTheZombiesOperationsAtTheRightMoments) {
    std::string error;
    auto zombie = AnimatorControllers::Load("anim/controllers/Zombie.json", error);
    ASSERT_TRUE(zombie) << error;
    // Gives the state a trigger leads to and the methods that its clip's events call. The set
    // drops repeats, so the comparisons below tell which methods are called but not how often.
    auto events = [&](const std::string& trigger) {
        std::set<std::string> out;
        const AnimatorState* s = zombie->State(zombie->TargetOf(trigger, -1));
        for (const AnimationEvent& e : s->clip->events) out.insert(e.method);
        return std::make_pair(s, out);
    };
    auto [scream, screamEvents] = events("Scream");
    EXPECT_EQ(screamEvents, std::set<std::string>{"AttackAfterScream"});
    // The last event in the clip's list must fall in the final tenth: for a clip of 2 s, later
    // than 1.8 s.
    EXPECT_GT(scream->clip->events.back().time, scream->clip->length * 0.9f);  // at the end of the scream
    EXPECT_EQ(events("Attack").second, std::set<std::string>{"RandomAttack"});
    // Because the clip loops, RandomAttack is called again in each cycle for as long as the state
    // lasts.
    EXPECT_TRUE(events("Attack").first->clip->loop);
    // Each blow calls AttackPlayer and then goes on to the state ZombieAttack, so a zombie does
    // not stay in a blow once its clip has ended.
    for (const char* blow : {"Slapleft", "Slapright", "NeckBite"}) {
        EXPECT_EQ(events(blow).second, std::set<std::string>{"AttackPlayer"}) << blow;
        EXPECT_EQ(zombie->State(zombie->NextOf(zombie->TargetOf(blow, -1)))->name, "ZombieAttack") << blow;
    }
}

TEST_F(HumanoidTest, TheGamesAnimationContentPassesItsChecks) {
    // The fixture's asset root is the game's own assets folder, so the checks run over the real
    // clips, controllers and templates. Only lines that begin with "animation:" count as failures;
    // violations found by other checks are passed over.
    RegisterAnimContentChecks();
    for (const std::string& v : ContentChecks::RunAll())
        EXPECT_NE(v.rfind("animation:", 0), 0u) << v;
}

}  // namespace
}  // namespace vantage::test
