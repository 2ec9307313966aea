// The characters and props as scene files write them: fields (enums by number, references by
// path) and the operations that animation events and scene bindings call by name.
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEvents.h"
#include "engine/physics/Physics.h"
#include "game/sniper/EdgeClimbTriggerActivate.h"
#include "game/sniper/SantaHandler.h"
#include "game/sniper/TrafficCar.h"
#include "tests/sniper/enemy_fixture.h"

namespace enemy_test {
namespace {

using Types = SniperFixture;

// A reference is written as a path and resolved by the type of its field: "Hostage" becomes the
// CivilianHandler on that object, "Captor/Pin" the child object itself, while bullet_Prefab keeps
// just a name. Enums are numbers, so 14 must load as TakeHostage and 4 as hostaged. The keys have
// to match the registered field names letter for letter, unusual spellings included.
const char* kScene = R"({"objects": [
  {"name": "Path", "components": [{"type": "WaypointGroup", "fields": {"wayPoints": ["Path/A", "Path/B"]}}],
   "children": [{"name": "A", "position": [0, 0, 5]}, {"name": "B", "position": [5, 0, 5]}]},
  {"name": "Hostage", "components": [{"type": "CivilianHandler", "fields": {"civilianState": 4}}]},
  {"name": "Captor", "components": [{"type": "EnemyBehaviour", "fields": {
      "active_State": 14, "Health": 150, "isCivil": true, "civil": "Hostage", "path": "Path",
      "walk_Speed": 1.5, "alertOnFire": true, "isMirrorAnimation": true, "runOnEnemyDown": true,
      "getThePositon": true, "takeAimShot": true, "timeToFire": 4, "mag_Size": 30, "ammo_Cont": 30,
      "fireRate": 0.5, "accuracy": 0.8, "damage": 5, "bullet_Prefab": "TestEnemyBullet",
      "firePin": "Captor/Pin", "isAssignedStartedPos": false, "startPosition": [1, 2, 3]}}],
   "children": [{"name": "Pin"}]},
  {"name": "Santa", "components": [{"type": "SantaHandler", "fields": {"santaState": 0}}]},
  {"name": "Car", "components": [{"type": "TrafficCar", "fields": {"Distance": 40}}]},
  {"name": "Trigger", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
                                     {"type": "EdgeClimbTriggerActivate", "fields": {"triggerToActivate": "Trigger"}}]},
  {"name": "Fog", "components": [{"type": "FogSetting"}]}
]})";

TEST_F(Types, SceneFilesSetTheEditorFieldsOfEveryCharacterAndProp) {
    // The scene contains a BoxCollider, so the physics types have to be registered before it is
    // loaded.
    RegisterPhysicsTypes();
    // No frame is stepped after loading, so the checks see the values as read from the scene,
    // before Start can act on them.
    SceneLoader::LoadSceneJson(Json::parse(kScene), "enemy_types_test", "Test");
    EnemyBehaviour* captor = world().Find("Captor")->GetComponent<EnemyBehaviour>();
    CivilianHandler* hostage = world().Find("Hostage")->GetComponent<CivilianHandler>();
    // Both pointers are dereferenced below, so a missing component has to end the test here.
    ASSERT_NE(captor, nullptr);
    ASSERT_NE(hostage, nullptr);
    EXPECT_EQ(captor->active_State, enemyStates::TakeHostage);
    EXPECT_EQ(captor->Health, 150);
    EXPECT_EQ(captor->civil.Get(), hostage);
    EXPECT_EQ(captor->path->wayPoints.size(), 2u);
    // Path has no position of its own and stays at the origin, so the local position of B is also
    // its world position. Index 1 being B shows that the list keeps the order of the file.
    EXPECT_EQ(captor->path->wayPoints[1]->transform().Position(), Vec3(5, 0, 5));
    EXPECT_EQ(captor->bullet_Prefab.name, "TestEnemyBullet");
    EXPECT_EQ(captor->firePin.Get(), world().FindByPath("Captor/Pin"));
    EXPECT_TRUE(captor->isCivil && captor->alertOnFire && captor->isMirrorAnimation && captor->runOnEnemyDown &&
                captor->getThePositon && captor->takeAimShot);
    EXPECT_EQ(captor->walk_Speed, 1.5f);
    EXPECT_EQ(captor->timeToFire, 4);
    EXPECT_EQ(captor->mag_Size, 30);
    // 0.8 has no exact binary form. Equality still holds because both sides are rounded to the
    // same nearest float.
    EXPECT_EQ(captor->accuracy, 0.8f);
    EXPECT_FALSE(captor->isAssignedStartedPos);
    EXPECT_EQ(captor->startPosition, Vec3(1, 2, 3));
    EXPECT_EQ(hostage->civilianState, States::hostaged);
    EXPECT_EQ(world().Find("Car")->GetComponent<TrafficCar>()->Distance, 40);
    EXPECT_NE(world().Find("Santa")->GetComponent<SantaHandler>(), nullptr);
    // The trigger refers to the object it sits on, so this also covers a reference to an object
    // that is itself still being loaded.
    EXPECT_NE(world().Find("Trigger")->GetComponent<EdgeClimbTriggerActivate>()->triggerToActivate.Get(), nullptr);
}

// Order is checked at the two ends of each list: a field registered before the first or after the
// last one fails the test.
TEST_F(Types, EveryFieldOfTheCharactersIsRegisteredInDeclarationOrder) {
    const TypeInfo* enemy = TypeRegistry::Get().Find("EnemyBehaviour");
    ASSERT_NE(enemy, nullptr);
    // Calling front or back on an empty list is undefined, so the size is asserted first.
    ASSERT_GE(enemy->fields.size(), 3u);
    EXPECT_EQ(enemy->fields.front().name, "enemy_Animator");
    EXPECT_EQ(enemy->fields.back().name, "isAssignedStartedPos");
    // These spellings are the keys that scene files use. Correcting one in the code would leave
    // the stored values without a field.
    EXPECT_NE(enemy->FindField("getThePositon"), nullptr);
    EXPECT_NE(enemy->FindField("targetPostion_Bullet"), nullptr);
    // Enums share the type name "enum" whatever their C++ type, in line with scenes storing them
    // as plain numbers.
    EXPECT_EQ(enemy->FindField("active_State")->typeName, "enum");
    const TypeInfo* civilian = TypeRegistry::Get().Find("CivilianHandler");
    ASSERT_NE(civilian, nullptr);
    EXPECT_EQ(civilian->fields.front().name, "hit_Rigidbody");
    EXPECT_EQ(civilian->fields.back().name, "isRun");
    EXPECT_EQ(civilian->FindField("civilianState")->typeName, "enum");
}

TEST_F(Types, AnimationEventsAndSceneBindingsReachTheOperationsByName) {
    EnemyBehaviour* e = MakeCharacter("Runner");
    GameObject* civilianObject = world().CreateObject("Civilian");
    AddAnimatedBody(*civilianObject);
    CivilianHandler* civilian = civilianObject->AddComponent<CivilianHandler>();
    GameObject* carObject = world().CreateObject("Car");
    TrafficCar* car = carObject->AddComponent<TrafficCar>();
    // The last check accepts zero and above, so starting from -1 it can pass only if a material
    // index has been chosen.
    car->random_material = -1;
    // Lets Start run first, so that it cannot overwrite what the named calls do.
    Frames(1);
    std::string whyNot;
    // A successful lookup does not prove that the right operation ran, so each call is followed by
    // a check of its effect. The reason left in whyNot is printed if the result is not 1.
    EXPECT_EQ(CallOperationByName(e->gameObject(), "UpdateState", nullptr, whyNot), 1) << whyNot;
    EXPECT_EQ(e->active_State, enemyStates::run);
    EXPECT_EQ(CallOperationByName(*civilianObject, "RunOnEnemyDown", nullptr, whyNot), 1) << whyNot;
    EXPECT_TRUE(civilian->isRun);
    EXPECT_EQ(CallOperationByName(*carObject, "ChangeCarMaterial", nullptr, whyNot), 1) << whyNot;
    EXPECT_GE(car->random_material, 0);
}

}  // namespace
}  // namespace enemy_test
