/*
 * Checks the content of the daily mission scene and reports problems as text, going on where later
 * checks can still run. The registered check leads to CheckDailyMission, which compares the record
 * and layout lists, then checks the sequencer, then walks the pairs of record and layout. For each
 * pair, CheckLayout tests the record's own numbers first, then what the layout offers: a spawn
 * point, enough enemies to shoot, and a flight camera for the shot distances.
 */
#include "game/daily/DailyContentChecks.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/daily/DailyMissionManager.h"
#include "game/shared/LayoutCensus.h"
#include "game/shared/LevelData.h"

using namespace vantage;
using Report = ContentChecks::Report;

namespace daily_content {
namespace {

void CheckRecord(int number, const DailyMissionData& record, const Report& report) {
    const std::string mission = fmt::format("daily mission {}", number);
    if (record.numberOfEnemies <= 0)
        report(fmt::format("{}: numberOfEnemies {} is not positive", mission, record.numberOfEnemies));
    // An empty catalogue skips the check, since no gunIndex could be found in it.
    if (!WeaponCatalog::All().empty() && !WeaponCatalog::Find(record.gunIndex))
        report(fmt::format("{}: gunIndex {} is no weapon of the kit", mission, record.gunIndex));
    // Both bounds are allowed: with -30..30, a look of 30 passes and 31 is reported. If the
    // minimum exceeds the maximum, no look can pass, so a reversed range is reported here too.
    if (record.minViewAngle_Horizontal > record.lookView_X || record.lookView_X > record.maxViewAngle_Horizontal)
        report(fmt::format("{}: lookView_X {} lies outside {}..{}", mission, record.lookView_X,
                           record.minViewAngle_Horizontal, record.maxViewAngle_Horizontal));
    if (record.minViewAngle_Vertical > record.lookView_Y || record.lookView_Y > record.maxViewAngle_Vertical)
        report(fmt::format("{}: lookView_Y {} lies outside {}..{}", mission, record.lookView_Y,
                           record.minViewAngle_Vertical, record.maxViewAngle_Vertical));
}

void CheckLayout(int number, const DailyMissionManager& daily, const Report& report) {
    const std::string mission = fmt::format("daily mission {}", number);
    // The number counts from 1 and must not exceed the size of either list; the caller loops up to
    // the shorter one.
    const DailyMissionData& record = daily.dailyMissionLevels[size_t(number - 1)];
    CheckRecord(number, record, report);
    const GameObject* root = daily.Level_Holder[size_t(number - 1)].Get();
    if (!root) {
        report(mission + ": Level_Holder has no layout for it");
        return;
    }
    const LevelData* data = root->GetComponent<LevelData>();
    const GameObject* spawn = data ? data->player_Spwan_Position.Get() : nullptr;
    if (!spawn) report(fmt::format("{}: layout \"{}\" has no LevelData with a player_Spwan_Position", mission, root->Name()));
    if (!LayoutCensus::Finder()) return;  // no characters in this build to count

    const LayoutCensus census = LayoutCensus::Finder()(*root);
    if (int(census.killable.size()) < record.numberOfEnemies)
        report(fmt::format("{}: numberOfEnemies {} but only {} enemies can be shot", mission, record.numberOfEnemies,
                           census.killable.size()));
    const BulletTimeController* sequencer = daily.actionCamera.Get();
    // Without a spawn point there is no distance to measure, and a missing sequencer is reported
    // once by CheckSequencer rather than for each layout.
    if (!spawn || !sequencer) return;
    for (const LayoutCensus::Target& target : census.killable)
        for (const Vec3& place : target.places) {
            const float d = math::Distance(spawn->transform().Position(), place);
            // The margin asks for room around the measured distance: if it were 2, a shot of 40
            // units would need a camera covering 38 to 42.
            if (!sequencer->FilmsShot(d, kShotDistanceMargin)) {
                report(fmt::format("{}: no flight camera covers the shot of {:.1f} units at \"{}\"", mission, d,
                                   target.path));
                // The first uncovered place ends the search for this target only, so an enemy with
                // many places gives one report.
                break;
            }
        }
}

void CheckSequencer(const DailyMissionManager& daily, const Report& report) {
    const BulletTimeController* sequencer = daily.actionCamera.Get();
    if (!sequencer) {
        report("DailyMissionManager has no actionCamera (BulletTimeController)");
        return;
    }
    if (sequencer->bulletTackingSetup.empty()) report("BulletTimeController: no bulletTackingSetup");
    if (sequencer->enemyTrackingSetup.empty()) report("BulletTimeController: no enemyTrackingSetup");
    if (daily.actionCam_Bullet.Empty() || !Templates::Exists(daily.actionCam_Bullet.name))
        report(fmt::format("DailyMissionManager: actionCam_Bullet \"{}\" is no template", daily.actionCam_Bullet.name));
    // Negated so that NaN is reported too, which a test for zero or less would let through.
    if (!(daily.time_Counter > 0)) report(fmt::format("DailyMissionManager: time_Counter {} is not positive", daily.time_Counter));
}

}  // namespace

void CheckDailyMission(const World& world, const Report& report) {
    const auto controllers = world.FindObjectsOfType<DailyMissionManager>(true);
    if (controllers.size() != 1) {
        report(fmt::format("{} DailyMissionManager components (one expected)", controllers.size()));
        if (controllers.empty()) return;
    }
    const DailyMissionManager& daily = *controllers.front();
    const size_t records = daily.dailyMissionLevels.size();
    if (int(records) < kMinimumLayouts)
        report(fmt::format("dailyMissionLevels holds {} records (at least {} expected)", records, kMinimumLayouts));
    if (daily.Level_Holder.size() != records)
        report(fmt::format("Level_Holder holds {} layouts for {} records", daily.Level_Holder.size(), records));
    std::set<const GameObject*> seen;
    // The insert yields false for a layout already in the set, so layouts A, B, A give one report;
    // empty entries are skipped and do not count as a shared layout.
    for (const ObjectHandle& h : daily.Level_Holder)
        if (const GameObject* root = h.Get(); root && !seen.insert(root).second)
            report(fmt::format("layout \"{}\" holds more than one daily mission", root->Name()));
    CheckSequencer(daily, report);
    // Lists of unequal length are reported above but still walked: 10 records and 8 layouts give
    // missions 1 to 8.
    const size_t layouts = std::min(records, daily.Level_Holder.size());
    for (size_t i = 0; i < layouts; ++i) CheckLayout(int(i) + 1, daily, report);
}

}  // namespace daily_content

void RegisterDailyContentChecks() {
    ContentChecks::Register("DailyMission", [](const Report& report) {
        ContentChecks::CheckScene("DailyMission", report,
                                  [&](World& world) { daily_content::CheckDailyMission(world, report); });
    });
}
