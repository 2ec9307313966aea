/*
 * Connects the zombie mode to the engine's registries at startup. The three component classes get
 * their scene fields by name, some of their methods become callable by name, and the state enum
 * gets a codec that works from a table of names. Two hooks let the player's shots find a zombie
 * and hurt it without the shooting code knowing its class. RegisterZombieTypes, at the end, runs
 * all of this and adds the mode's content check.
 */
#include "game/zombie/ZombieTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Invocables.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Reflection.h"
#include "engine/core/EnumCodec.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/scene/ContentChecks.h"
#include "game/shared/ModeRegistry.h"
#include "game/zombie/FlickerFade.h"
#include "game/zombie/ZombieContentChecks.h"
#include "game/zombie/ZombieManager.h"
#include "game/zombie/Zombie_Behavior.h"

using namespace vantage;

namespace {
// Reading and writing share this table, so a new state needs its entry here as well as in the
// enum. The strings are what scene data contains; changing one breaks scenes that use it.
constexpr std::pair<const char*, zombieState> kStates[] = {
    {"idle", zombieState::idle},     {"idle_Eat", zombieState::idle_Eat}, {"walk", zombieState::walk},
    {"run", zombieState::run},       {"attack", zombieState::attack},     {"scream", zombieState::scream},
    {"ragdolled_Dead", zombieState::ragdolled_Dead}};
}  // namespace

std::string vantage::FieldCodec<zombieState>::Read(const Json& j, zombieState& out, const FieldContext&) {
    return ReadNamedEnum(j, out, kStates);
}
Json vantage::FieldCodec<zombieState>::Write(const zombieState& v) { return WriteNamedEnum(v, kStates); }

namespace {

// Takes just methods without parameters or result. Naming T at the call fixes the class under
// which the method is registered.
template <typename T>
void Operation(const char* type, const char* name, void (T::*fn)()) {
    Invocables::Register<T>(type, name, fn);
}

void RegisterManager() {
    // The strings are the keys that scene data uses, odd spellings included, so renaming a member
    // must not change its string. Some values are starting values at best: Start overwrites
    // time_Counter from the wave's target. The two requirements ask for lists that are not empty,
    // while the content check goes further and counts the spawn points that are really set.
    TypeRegistry::Get()
        .Add<ZombieManager>("ZombieManager")
        .Field("player", &ZombieManager::player)
        .Field("isGameOver", &ZombieManager::isGameOver)
        .Field("zombies", &ZombieManager::zombies)
        .Field("spwanPoints", &ZombieManager::spwanPoints)
        .Field("timer_Label", &ZombieManager::timer_Label)
        .Field("time_Counter", &ZombieManager::time_Counter)
        .Field("kill_Label", &ZombieManager::kill_Label)
        .Field("kill_Counter", &ZombieManager::kill_Counter)
        .Field("gameplay_Hud", &ZombieManager::gameplay_Hud)
        .Field("pause_Panel", &ZombieManager::pause_Panel)
        .Field("victory_Panel", &ZombieManager::victory_Panel)
        .Field("complete_Panel", &ZombieManager::complete_Panel)
        .Field("died_Panel", &ZombieManager::died_Panel)
        .Field("fail_Panel", &ZombieManager::fail_Panel)
        .Field("objecttiveLabel", &ZombieManager::objecttiveLabel)
        .Field("button_Click_Sound", &ZombieManager::button_Click_Sound)
        .Field("gameMusic", &ZombieManager::gameMusic)
        .Field("min", &ZombieManager::min)
        .Field("sec", &ZombieManager::sec)
        .Field("isLevelCompleted", &ZombieManager::isLevelCompleted)
        .Require("zombies", [](const ZombieManager& m) { return !m.zombies.empty(); },
                 "a wave needs at least one zombie template")
        .Require("spwanPoints", [](const ZombieManager& m) { return !m.spwanPoints.empty(); },
                 "a wave needs at least one spawn point");
    // These can be invoked by name, for example from a button. OnlevelFail is virtual, so a call
    // through its pointer still reaches an override.
    for (auto [name, fn] : {std::pair{"OnClickPause", &ZombieManager::OnClickPause},
                            {"OnClickResume", &ZombieManager::OnClickResume},
                            {"OnClickRestart", &ZombieManager::OnClickRestart},
                            {"OnClickMenu", &ZombieManager::OnClickMenu},
                            {"OnlevelFail", &ZombieManager::OnlevelFail}})
        Operation<ZombieManager>("ZombieManager", name, fn);
}

void RegisterZombie() {
    // What a zombie works out for itself is left out, such as its target, which Start takes from
    // the manager, and the data of the last hit. maxHealth is listed, but Start replaces it with
    // health. current_State goes through the codec above and decides which entry action Start
    // runs.
    TypeRegistry::Get()
        .Add<Zombie_Behavior>("Zombie_Behavior")
        .Field("isMovement", &Zombie_Behavior::isMovement)
        .Field("ScreamBeforeRun", &Zombie_Behavior::ScreamBeforeRun)
        .Field("isDead", &Zombie_Behavior::isDead)
        .Field("current_State", &Zombie_Behavior::current_State)
        .Field("health", &Zombie_Behavior::health)
        .Field("target_Offset", &Zombie_Behavior::target_Offset)
        .Field("health_Bar", &Zombie_Behavior::health_Bar)
        .Field("health_Slider", &Zombie_Behavior::health_Slider)
        .Field("maxHealth", &Zombie_Behavior::maxHealth)
        .Field("blood_Splash", &Zombie_Behavior::blood_Splash)
        .Field("blood_Splatter", &Zombie_Behavior::blood_Splatter)
        .Field("floating_Score", &Zombie_Behavior::floating_Score)
        .Field("death_Sound", &Zombie_Behavior::death_Sound)
        .Field("isWalk", &Zombie_Behavior::isWalk)
        .Field("walk_Speed", &Zombie_Behavior::walk_Speed)
        .Field("isRun", &Zombie_Behavior::isRun)
        .Field("run_Speed", &Zombie_Behavior::run_Speed)
        .Field("scream_Sound", &Zombie_Behavior::scream_Sound)
        .Field("attack_Sound", &Zombie_Behavior::attack_Sound);
    // The first three are the names that the content check looks for in the animation clips.
    // UpdateStartState is also called directly by FlickerFade when the spawn-in ends.
    for (auto [name, fn] : {std::pair{"AttackAfterScream", &Zombie_Behavior::AttackAfterScream},
                            {"RandomAttack", &Zombie_Behavior::RandomAttack},
                            {"AttackPlayer", &Zombie_Behavior::AttackPlayer},
                            {"UpdateStartState", &Zombie_Behavior::UpdateStartState}})
        Operation<Zombie_Behavior>("Zombie_Behavior", name, fn);

    // The zombie reference is not a scene field: FlickerFade::Start looks it up on its own object
    // when isZombie is set.
    TypeRegistry::Get()
        .Add<FlickerFade>("FlickerFade")
        .Field("pauzeBeforeStart", &FlickerFade::pauzeBeforeStart)
        .Field("flickerSpeedStart", &FlickerFade::flickerSpeedStart)
        .Field("flickerSpeedEnd", &FlickerFade::flickerSpeedEnd)
        .Field("Duration", &FlickerFade::Duration)
        .Field("DestroyOnFinish", &FlickerFade::DestroyOnFinish)
        .Field("isZombie", &FlickerFade::isZombie)
        .Field("GFX", &FlickerFade::GFX)
        .Field("lodGraphics", &FlickerFade::lodGraphics);
}

// Climbs from the given object through its parents and returns the nearest zombie, so a collider
// on a limb leads to the root that holds the behavior. The object itself is tried first; null
// means that it belongs to no zombie.
Zombie_Behavior* ZombieOf(GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->Parent())
        if (auto* z = t->gameObject().GetComponent<Zombie_Behavior>()) return z;
    return nullptr;
}

void InstallShotHooks() {
    // The hooks are one shared set, so assigning them replaces whatever was installed before. The
    // lambdas capture nothing and can be called at any later time.
    ModeShotHooks& hooks = ModeShotHooks::Get();
    // Hands back the owning object instead of the component, which keeps the zombie's class out of
    // the caller's sight.
    hooks.findZombie = [](GameObject& collider) -> GameObject* {
        Zombie_Behavior* z = ZombieOf(collider);
        return z ? &z->gameObject() : nullptr;
    };
    // Looks on the owner itself and not on its parents, so it expects the object that findZombie
    // returned; passing a limb would do nothing. A hit without an object becomes a null transform,
    // which GetRagdollInfo turns into an empty handle.
    hooks.zombieHit = [](GameObject& owner, const ShotHit& hit) {
        if (Zombie_Behavior* z = owner.GetComponent<Zombie_Behavior>())
            z->GetRagdollInfo(hit.rigidbody, hit.gameObject ? &hit.gameObject->transform() : nullptr, hit.direction,
                              hit.point, hit.weaponDamage);
    };
}

}  // namespace

void RegisterZombieTypes() {
    RegisterManager();
    RegisterZombie();
    InstallShotHooks();
    // The first name is the key of the check, the second the scene that it opens.
    ContentChecks::Register("ZombieMode", [](const ContentChecks::Report& report) {
        zombie_content::CheckScene("ZombieMode", report);
    });
}
