/*
 * Makes the daily mission controller reachable by name: its data members through the type
 * registry, its operations through Invocables. The names are plain strings, so the compiler
 * doesn't tie them to the members they stand for, and renaming a member leaves its string as it
 * was. `instance`, `victoryRoutine_` and `outcome_` are not among the registered fields. The last
 * step registers the content check, so one call covers all of it.
 */
#include "game/daily/DailyTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Invocables.h"
#include "engine/core/FieldCodec.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/ui/Text.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/daily/DailyContentChecks.h"
#include "game/daily/DailyMissionManager.h"

using namespace vantage;

void RegisterDailyTypes() {
    using D = DailyMissionManager;
    // Entries of `dailyMissionLevels` get their field names from RecordTraits<DailyMissionData>,
    // so a new record member is listed there, not here.
    TypeRegistry::Get()
        .Add<D>("DailyMissionManager")
        .Field("player", &D::player)
        .Field("player_Object", &D::player_Object)
        .Field("dailyMissionLevels", &D::dailyMissionLevels)
        .Field("Level_Holder", &D::Level_Holder)
        .Field("gunForLevel", &D::gunForLevel)
        .Field("activeDailyMission", &D::activeDailyMission)
        .Field("target_Kills", &D::target_Kills)
        .Field("kills", &D::kills)
        .Field("isGameOver", &D::isGameOver)
        .Field("isOnce", &D::isOnce)
        .Field("gamePlayPanel", &D::gamePlayPanel)
        .Field("pause_Panel", &D::pause_Panel)
        .Field("victory_Panel", &D::victory_Panel)
        .Field("complete_Panel", &D::complete_Panel)
        .Field("friendly_Kill_Panel", &D::friendly_Kill_Panel)
        .Field("firendly_Kill_Label", &D::firendly_Kill_Label)
        .Field("fail_Panel", &D::fail_Panel)
        .Field("kills_Label", &D::kills_Label)
        .Field("timer_Label", &D::timer_Label)
        .Field("time_Counter", &D::time_Counter)
        .Field("actionCamera", &D::actionCamera)
        .Field("isActionCamera", &D::isActionCamera)
        .Field("aud", &D::aud)
        .Field("fire_Sound", &D::fire_Sound)
        .Field("travel_Sound", &D::travel_Sound)
        .Field("impact_Sound", &D::impact_Sound)
        .Field("actionCam_Bullet", &D::actionCam_Bullet)
        .Field("button_Click_Sound", &D::button_Click_Sound)
        .Field("gameMusic", &D::gameMusic)
        .Field("min", &D::min)
        .Field("sec", &D::sec);

    // Must stay equal to the name given to Add above, so that fields and operations are filed
    // under one type name.
    const std::string type = "DailyMissionManager";
    using Operation = void (D::*)();
    // The table holds methods of one signature, no arguments and no result; SetUpDailyMission
    // takes an index and so is registered on its own below. Entries that override a virtual method
    // still dispatch virtually through these pointers.
    const std::pair<const char*, Operation> operations[] = {
        {"OnClickPause", &D::OnClickPause},
        {"OnClickResume", &D::OnClickResume},
        {"OnClickRestart", &D::OnClickRestart},
        {"OnClickHome", &D::OnClickHome},
        {"OnClickNext", &D::OnClickNext},
        {"ShowVictoryPanel", &D::ShowVictoryPanel},
        {"InnocentKill", &D::InnocentKill},
        {"OnlevelFail", &D::OnlevelFail},
        {"PlayButtonSound", &D::PlayButtonSound},
        {"PlayActionCameraFireSound", &D::PlayActionCameraFireSound},
        {"PlayImpactSound", &D::PlayImpactSound},
        {"UpdateKill", &D::UpdateKill},
        {"SetSound", &D::SetSound},
    };
    for (const auto& [name, op] : operations) Invocables::Register<D>(type, name, op);
    Invocables::Register<D>(type, "SetUpDailyMission", &D::SetUpDailyMission);
    RegisterDailyContentChecks();
}
