/*
 * Ties names to code: field names to member pointers in the TypeRegistry, and method names to
 * member functions in Invocables. RegisterSniperTypes is the way in; it hands one registry to two
 * helpers, then sets the finder that leads from a shot body part to its enemy, and last registers
 * the content checks. The quoted names stand apart from the C++ names, so renaming a member leaves
 * its registered name as it was.
 */
#include "game/sniper/SniperTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/FieldCodec.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/core/Invocables.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/ShotVictims.h"
#include "game/sniper/CoverPoint.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/EnemyBullet.h"
#include "game/sniper/GameManager.h"
#include "game/sniper/Health_Manager.h"
#include "game/sniper/SniperContentChecks.h"

using namespace vantage;

namespace {

// Odd spellings such as firendly_Kill_Label and isLevelCompelte are part of the registered names;
// correcting a string here changes the name the field is found by.
void RegisterGameManager(TypeRegistry& r) {
    using G = GameManager;
    r.Add<G>("GameManager")
        .Field("headShotCounter", &G::headShotCounter)
        .Field("player_Object", &G::player_Object)
        .Field("_player", &G::_player)
        .Field("level_Data", &G::level_Data)
        .Field("Level_Holder", &G::Level_Holder)
        .Field("gameplay_Hud", &G::gameplay_Hud)
        .Field("pause_Panel", &G::pause_Panel)
        .Field("victory_Panel", &G::victory_Panel)
        .Field("complete_Panel", &G::complete_Panel)
        .Field("allLevel_complete_Panel", &G::allLevel_complete_Panel)
        .Field("died_Panel", &G::died_Panel)
        .Field("friendly_Kill_Panel", &G::friendly_Kill_Panel)
        .Field("firendly_Kill_Label", &G::firendly_Kill_Label)
        .Field("fail_Panel", &G::fail_Panel)
        .Field("kills_Label", &G::kills_Label)
        .Field("timer_Label", &G::timer_Label)
        .Field("reward_Label", &G::reward_Label)
        .Field("time_Counter", &G::time_Counter)
        .Field("tutorialPanel", &G::tutorialPanel)
        .Field("fireButton", &G::fireButton)
        .Field("fireGlow", &G::fireGlow)
        .Field("zoomButton", &G::zoomButton)
        .Field("zoomGlow", &G::zoomGlow)
        .Field("actionCamera", &G::actionCamera)
        .Field("isActionCamera", &G::isActionCamera)
        .Field("aud", &G::aud)
        .Field("fire_Sound", &G::fire_Sound)
        .Field("travel_Sound", &G::travel_Sound)
        .Field("impact_Sound", &G::impact_Sound)
        .Field("actionCam_Bullet", &G::actionCam_Bullet)
        .Field("blood_Splatter", &G::blood_Splatter)
        .Field("blood_Wound", &G::blood_Wound)
        .Field("button_Click_Sound", &G::button_Click_Sound)
        .Field("gameMusic", &G::gameMusic)
        .Field("target_Kills", &G::target_Kills)
        .Field("kills", &G::kills)
        .Field("isOnce", &G::isOnce)
        .Field("isGameOver", &G::isGameOver)
        .Field("isGamePaused", &G::isGamePaused)
        .Field("isGameFailed", &G::isGameFailed)
        .Field("debugLevelNo", &G::debugLevelNo)
        .Field("min", &G::min)
        .Field("sec", &G::sec)
        .Field("isLevelCompelte", &G::isLevelCompelte)
        .Field("rewardBreakdownLabel", &G::rewardBreakdownLabel);

    // Same text as the name given to Add above, so that fields and operations go by one type name.
    const std::string type = "GameManager";
    using Operation = void (G::*)();
    // One pointer type lets a single loop register them all. Only a non-const method that takes
    // and returns nothing converts to Operation; one with a parameter would not compile here and
    // needs a Register call of its own.
    const std::pair<const char*, Operation> operations[] = {
        {"OnClickPause", &G::OnClickPause},
        {"OnClickResume", &G::OnClickResume},
        {"OnClickRestart", &G::OnClickRestart},
        {"OnClickHome", &G::OnClickHome},
        {"OnClickNext", &G::OnClickNext},
        {"OnClickTutorialZoom", &G::OnClickTutorialZoom},
        {"OnClickTutorialFire", &G::OnClickTutorialFire},
        {"ShowVictoryPanel", &G::ShowVictoryPanel},
        {"OnlevelFail", &G::OnlevelFail},
        {"PlayButtonSound", &G::PlayButtonSound},
        {"PlayActionCameraFireSound", &G::PlayActionCameraFireSound},
        {"PlayImpactSound", &G::PlayImpactSound},
        {"SetSound", &G::SetSound},
        {"UpdateKill", &G::UpdateKill},
        {"ManageTutorial", &G::ManageTutorial},
    };
    for (const auto& [name, op] : operations)
        Invocables::Register<G>(type, name, op);
    // Kept out of the table, so Register gets each method's own pointer type instead of Operation.
    Invocables::Register<G>(type, "InnocentKill", &G::InnocentKill);
    Invocables::Register<G>(type, "Set_UP_Level", &G::Set_UP_Level);
}

void RegisterMissionParts(TypeRegistry& r) {
    r.Add<CoverPoint>("CoverPoint")
        .Field("isOccupied", &CoverPoint::isOccupied)
        .Field("cover_Position", &CoverPoint::cover_Position);

    r.Add<EnemyBullet>("EnemyBullet")
        .Field("fire_Pin", &EnemyBullet::fire_Pin)
        .Field("target_Pos", &EnemyBullet::target_Pos)
        .Field("moveSpeed", &EnemyBullet::moveSpeed)
        .Field("isMove", &EnemyBullet::isMove)
        .Field("damage_Count", &EnemyBullet::damage_Count);

    r.Add<Health_Manager>("Health_Manager")
        .Field("isSniper", &Health_Manager::isSniper)
        .Field("isZombie", &Health_Manager::isZombie)
        .Field("healthSlider", &Health_Manager::healthSlider)
        .Field("health_label", &Health_Manager::health_label)
        .Field("healthBarGardient", &Health_Manager::healthBarGardient);
    // Add covers only the data; methods become callable by name through these separate calls.
    Invocables::Register<Health_Manager>("Health_Manager", "HealthManager", &Health_Manager::HealthManager);
    Invocables::Register<Health_Manager>("Health_Manager", "PlayerGetHit", &Health_Manager::PlayerGetHit);
}

/// The killing shot's bullet makes the enemy that owns the body part fall.
void InstallShotVictims() {
    // The return type is spelled out because an empty brace and a lambda give the compiler no
    // common type to deduce. The search goes from the part up through its parents, so a hit on a
    // limb still leads to the enemy at the root.
    ShotVictims::SetFinder([](Transform& part) -> std::function<void()> {
        EnemyBehaviour* enemy = part.gameObject().GetComponentInParent<EnemyBehaviour>();
        // An empty function means that no enemy owns the part. Calling it would throw
        // std::bad_function_call, so it has to be tested first.
        if (!enemy) return {};
        // Captures a Ref and not the raw pointer because the call comes later than the lookup; if
        // the enemy has gone by then, the call does nothing.
        return [ref = Ref<EnemyBehaviour>(enemy)] {
            if (EnemyBehaviour* e = ref.Get()) e->ActivateRagdoll();
        };
    });
}

}  // namespace

void RegisterSniperTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    RegisterGameManager(r);
    RegisterMissionParts(r);
    InstallShotVictims();
    RegisterSniperContentChecks();
}
