/*
 * Ties the sniper characters and props to the names that scene data uses for them. Each type is
 * added to the shared TypeRegistry under a string, and chained calls pair field names with member
 * pointers; methods run by name go into the separate Invocables table, keyed by type name and
 * method name. The strings are the contract with stored scenes and the pointers only say where a
 * value lives now, so a member can be renamed while its string stays. RegisterEnemyTypes is the
 * one way in and has to run before a scene holding these types is loaded.
 */
#include "game/sniper/EnemyTypes.h"
#include "engine/core/FieldCodec.h"

#include "engine/core/Invocables.h"
#include "game/sniper/CivilianHandler.h"
#include "game/sniper/CoverPoint.h"
#include "game/sniper/EdgeClimbTriggerActivate.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/FogSetting.h"
#include "game/sniper/SantaHandler.h"
#include "game/sniper/TrafficCar.h"

using vantage::Invocables;
using vantage::TypeRegistry;

namespace {

// The list mixes settings such as walk_Speed and patrolArea with state that changes during play,
// such as pathCounter, which PathWalking advances, and targetPositon, which NewPatrolTarget
// overwrites. A new member stays unknown to the registry until it gets a line here.
void RegisterEnemyBehaviour(TypeRegistry& r) {
    using E = EnemyBehaviour;
    // Spellings such as getThePositon and ammo_Cont are keys: correcting one here alone would part
    // it from data saved under it. active_State is stored as its enum number, for example 6 for
    // walk and 13 for LookAround.
    r.Add<E>("EnemyBehaviour")
        .Field("enemy_Animator", &E::enemy_Animator)
        .Field("helper", &E::helper)
        .Field("aim_Enemy_Ik", &E::aim_Enemy_Ik)
        .Field("aim_Controller_Enemy", &E::aim_Controller_Enemy)
        .Field("Health", &E::Health)
        .Field("isSniper", &E::isSniper)
        .Field("isDead", &E::isDead)
        .Field("isFriendlyNow", &E::isFriendlyNow)
        .Field("isMirrorAnimation", &E::isMirrorAnimation)
        .Field("isTimerActivity", &E::isTimerActivity)
        .Field("getThePositon", &E::getThePositon)
        .Field("runOnEnemyDown", &E::runOnEnemyDown)
        .Field("takeAimShot", &E::takeAimShot)
        .Field("active_State", &E::active_State)
        .Field("alertOnFire", &E::alertOnFire)
        .Field("walk_Speed", &E::walk_Speed)
        .Field("run_Speed", &E::run_Speed)
        .Field("waypoint_Movement", &E::waypoint_Movement)
        .Field("path", &E::path)
        .Field("pathCounter", &E::pathCounter)
        .Field("random_Movement", &E::random_Movement)
        .Field("patrolArea", &E::patrolArea)
        .Field("startPosition", &E::startPosition)
        .Field("targetPositon", &E::targetPositon)
        .Field("cover_Target", &E::cover_Target)
        .Field("isGetCover", &E::isGetCover)
        .Field("timeToFire", &E::timeToFire)
        .Field("isWalk", &E::isWalk)
        .Field("shoot", &E::shoot)
        .Field("shoot_target", &E::shoot_target)
        .Field("isShooting", &E::isShooting)
        .Field("damage", &E::damage)
        .Field("fireRate", &E::fireRate)
        .Field("accuracy", &E::accuracy)
        .Field("firePin", &E::firePin)
        .Field("bullet_Prefab", &E::bullet_Prefab)
        .Field("isReloading", &E::isReloading)
        .Field("mag_Size", &E::mag_Size)
        .Field("ammo_Cont", &E::ammo_Cont)
        .Field("fire_Sound", &E::fire_Sound)
        .Field("targetPostion_Bullet", &E::targetPostion_Bullet)
        .Field("fireDelay", &E::fireDelay)
        .Field("blood_Splatter", &E::blood_Splatter)
        .Field("blood_Splash", &E::blood_Splash)
        .Field("isHandGunActive", &E::isHandGunActive)
        .Field("handGun", &E::handGun)
        .Field("isRifleActive", &E::isRifleActive)
        .Field("rifle", &E::rifle)
        .Field("muzzleFlash", &E::muzzleFlash)
        .Field("hit_Body", &E::hit_Body)
        .Field("hit_Direction", &E::hit_Direction)
        .Field("hit_Transform", &E::hit_Transform)
        .Field("hit_Point", &E::hit_Point)
        .Field("impactTime", &E::impactTime)
        .Field("isRagdoll", &E::isRagdoll)
        .Field("isCivil", &E::isCivil)
        .Field("civil", &E::civil)
        .Field("cover_Point", &E::cover_Point)
        .Field("target_indicator", &E::target_indicator)
        .Field("isAssignedStartedPos", &E::isAssignedStartedPos);
    // The first string matches the name given to Add, the second is what a caller asks for.
    // Patrolling, for one, has no entry here and so gets no name to be called by.
    Invocables::Register<E>("EnemyBehaviour", "UpdateState", &E::UpdateState);
    // CivilianHandler registers a StateHandler too; the type name keeps the two entries apart.
    Invocables::Register<E>("EnemyBehaviour", "StateHandler", &E::StateHandler);
    Invocables::Register<E>("EnemyBehaviour", "ActivateRagdoll", &E::ActivateRagdoll);
    Invocables::Register<E>("EnemyBehaviour", "GetCover", &E::GetCover);
}

// The hit fields follow those of EnemyBehaviour, except that the body is hit_Rigidbody here and
// hit_Body there, so data for one does not fit the other by name.
void RegisterCivilianHandler(TypeRegistry& r) {
    using C = CivilianHandler;
    r.Add<C>("CivilianHandler")
        .Field("hit_Rigidbody", &C::hit_Rigidbody)
        .Field("hit_Direction", &C::hit_Direction)
        .Field("hit_Transform", &C::hit_Transform)
        .Field("hit_Point", &C::hit_Point)
        .Field("impactTime", &C::impactTime)
        .Field("isRagdoll", &C::isRagdoll)
        .Field("helper", &C::helper)
        .Field("civilianState", &C::civilianState)
        .Field("civilian_Animator", &C::civilian_Animator)
        .Field("isRun", &C::isRun);
    // This method differs only by its capital R from the EnemyBehaviour field runOnEnemyDown; the
    // two are unrelated entries in different tables.
    Invocables::Register<C>("CivilianHandler", "RunOnEnemyDown", &C::RunOnEnemyDown);
    Invocables::Register<C>("CivilianHandler", "StateHandler", &C::StateHandler);
}

// Of the types added here, only TrafficCar also registers methods to be run by name.
void RegisterProps(TypeRegistry& r) {
    r.Add<TrafficCar>("TrafficCar")
        .Field("carBody", &TrafficCar::carBody)
        .Field("aud", &TrafficCar::aud)
        .Field("Distance", &TrafficCar::Distance)
        .Field("random_material", &TrafficCar::random_material)
        .Field("target", &TrafficCar::target);
    // Renaming the method breaks the build at the pointer but not at the string, which callers by
    // name still use.
    Invocables::Register<TrafficCar>("TrafficCar", "ChangeCarMaterial", &TrafficCar::ChangeCarMaterial);
    Invocables::Register<TrafficCar>("TrafficCar", "GetTarget", &TrafficCar::GetTarget);

    r.Add<SantaHandler>("SantaHandler")
        .Field("hit_Body", &SantaHandler::hit_Body)
        .Field("hit_Direction", &SantaHandler::hit_Direction)
        .Field("hit_Transform", &SantaHandler::hit_Transform)
        .Field("hit_Point", &SantaHandler::hit_Point)
        .Field("impactTime", &SantaHandler::impactTime)
        .Field("isRagdoll", &SantaHandler::isRagdoll)
        .Field("santaState", &SantaHandler::santaState);

    // It has no fields, since its density is a constant in code, but it still needs an entry for a
    // scene to name it.
    r.Add<FogSetting>("FogSetting");
    r.Add<EdgeClimbTriggerActivate>("EdgeClimbTriggerActivate")
        .Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

}  // namespace

// The registry is fetched once and passed by reference, so the helpers fill the same table;
// Invocables is reached through static calls instead.
void RegisterEnemyTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // The path field of EnemyBehaviour resolves to this type, so path walking depends on this
    // entry for its points.
    r.Add<WaypointGroup>("WaypointGroup").Field("wayPoints", &WaypointGroup::wayPoints);
    RegisterEnemyBehaviour(r);
    RegisterCivilianHandler(r);
    RegisterProps(r);
}
