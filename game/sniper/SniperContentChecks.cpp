/*
 * Examines the sniper scene's content and reports each problem as a line of text, changing
 * nothing. Registration ties CheckScene to the scene name; CheckScene hands the loaded world to
 * CheckMission, which goes through the level lists, the shot cinematic, each level, the body part
 * layers and Santa. Checks carry on after a report where they can, so one run may list many
 * problems, and return early only where the data for the next step is absent. KillableEnemies and
 * PlacesOf serve both the level checks and the layout census, so both see the same enemies.
 */
#include "game/sniper/SniperContentChecks.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/EnemyBehaviourPath.h"
#include "game/sniper/GameManager.h"
#include "game/shared/LayoutCensus.h"
#include "game/shared/LevelData.h"
#include "game/sniper/PlayerWeaponHooks.h"
#include "game/sniper/SantaHandler.h"

using namespace vantage;
using Report = ContentChecks::Report;

namespace sniper_content {
namespace {

/// The number a name ends with, or -1.
int TrailingNumber(const std::string& name) {
    // Walks back over the digits at the end: "Level12" stops at index 5 and gives 12.
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    // More than six digits also counts as no number, which keeps std::stoi within the range of
    // int.
    if (i == name.size() || name.size() - i > 6) return -1;
    return std::stoi(name.substr(i));
}

// Both conditions matter: DispatchHit looks for an enemy only on this layer, and HitEnemy then
// follows the box's owner.
bool HitboxOwnedBy(const BodyPartHitbox& box, const EnemyBehaviour& enemy) {
    return box.gameObject().Layer() == shot_layers::kEnemyBodyPart && box.enemy.Get() == &enemy.gameObject();
}

/// Non-friendly enemies under `root` that a shot can reach: a hit box on the enemy layer names them.
std::vector<const EnemyBehaviour*> KillableEnemies(const GameObject& root) {
    std::vector<const EnemyBehaviour*> out;
    const auto boxes = root.GetComponentsInChildren<BodyPartHitbox>(true);
    for (const EnemyBehaviour* e : root.GetComponentsInChildren<EnemyBehaviour>(true)) {
        if (e->isFriendlyNow) continue;
        for (const BodyPartHitbox* box : boxes)
            if (HitboxOwnedBy(*box, *e)) {
                out.push_back(e);
                // One matching box is enough; without the break an enemy with a head and a body
                // box would be counted twice.
                break;
            }
    }
    return out;
}

/// Where a character can be when it is shot: where it stands and every point of its path.
std::vector<Vec3> PlacesOf(const EnemyBehaviour& e) {
    // The standing position comes first and the waypoints follow in path order, which RouteLength
    // relies on. Empty waypoints are left out.
    std::vector<Vec3> places{e.transform().Position()};
    if (const WaypointGroup* path = e.path.Get())
        for (const ObjectHandle& point : path->wayPoints)
            if (const GameObject* p = point.Get()) places.push_back(p->transform().Position());
    return places;
}

/// An enemy that runs its path when the first shot alerts it, and fails the mission at the path's
/// end: without a path to walk that end comes two seconds after any miss.
bool EscapesWhenAlerted(const EnemyBehaviour& e) {
    return e.alertOnFire && !e.isShooting && !e.isSniper && !e.getThePositon && !e.takeAimShot;
}

/// World units from the character along its path's waypoints.
float RouteLength(const EnemyBehaviour& e) {
    // Sums the straight legs: standing at 0 with waypoints at 3 and 7 on one line gives 3 + 4 = 7.
    // Without a path there is one place and the length is 0.
    const std::vector<Vec3> places = PlacesOf(e);
    float length = 0;
    for (size_t i = 1; i < places.size(); ++i) length += math::Distance(places[i - 1], places[i]);
    return length;
}

void CheckEscapeRoutes(const std::string& level, const std::vector<const EnemyBehaviour*>& killable,
                       const Report& report) {
    for (const EnemyBehaviour* e : killable) {
        if (!EscapesWhenAlerted(*e)) continue;
        // Comparing length with seconds times speed avoids a division by a zero speed. At
        // walk_Speed 2 the route must be at least 2 × kMinEscapeSeconds units long. The negated
        // test also catches a speed that is not a number.
        if (!e->path.Get() || !(e->walk_Speed > 0) || RouteLength(*e) < kMinEscapeSeconds * e->walk_Speed)
            report(fmt::format("{}: \"{}\" escapes when alerted but has no path it runs for {} s (path, walk_Speed)",
                               level, e->gameObject().Path(), kMinEscapeSeconds));
    }
}

void CheckRecord(int number, const LevelDataManager& record, const Report& report) {
    const std::string level = fmt::format("level {}", number);
    // Names without a trailing number are accepted; a record in place 3 whose name ends in 4 is
    // reported.
    if (const int n = TrailingNumber(record.levelName); n >= 0 && n != number)
        report(fmt::format("{}: its record is named \"{}\" (out of order)", level, record.levelName));
    if (record.enemyCount <= 0) report(fmt::format("{}: enemyCount {} is not positive", level, record.enemyCount));
    // The starting angle may equal either limit. Swapped limits are caught as well, since no angle
    // fits between a minimum of 30 and a maximum of 10.
    if (record.x_Angle_min > record.view_angle_X || record.view_angle_X > record.x_Angle_max)
        report(fmt::format("{}: view_angle_X {} lies outside {}..{}", level, record.view_angle_X, record.x_Angle_min,
                           record.x_Angle_max));
    if (record.y_Angle_min > record.view_angle_Y || record.view_angle_Y > record.y_Angle_max)
        report(fmt::format("{}: view_angle_Y {} lies outside {}..{}", level, record.view_angle_Y, record.y_Angle_min,
                           record.y_Angle_max));
}

// Levels count from 1 and the lists from 0, so the caller must pass a number from 1 up to the
// length of the shorter list.
void CheckLevel(int number, const GameManager& mission, const Report& report) {
    const std::string level = fmt::format("level {}", number);
    const LevelDataManager& record = mission.level_Data[size_t(number - 1)];
    CheckRecord(number, record, report);
    const GameObject* root = mission.Level_Holder[size_t(number - 1)].Get();
    if (!root) {
        report(level + ": Level_Holder has no root for it");
        return;
    }
    if (const int n = TrailingNumber(root->Name()); n >= 0 && n != number)
        report(fmt::format("{}: its root is \"{}\" (out of order)", level, root->Name()));
    const LevelData* data = root->GetComponent<LevelData>();
    const GameObject* spawn = data ? data->player_Spwan_Position.Get() : nullptr;
    // A missing spawn point doesn't end the check: the enemy count and the escape routes don't
    // depend on it.
    if (!spawn) report(fmt::format("{}: root \"{}\" has no LevelData with a player_Spwan_Position", level, root->Name()));

    const auto killable = KillableEnemies(*root);
    // enemyCount is the number of kills needed to win, so a level asking for 5 with only 4 enemies
    // in reach is reported.
    if (int(killable.size()) < record.enemyCount)
        report(fmt::format("{}: enemyCount {} but only {} enemies can be shot", level, record.enemyCount,
                           killable.size()));

    CheckEscapeRoutes(level, killable, report);

    const BulletTimeController* sequencer = mission.actionCamera.Get();
    // Silent because both causes are reported elsewhere: the spawn point above, the sequencer in
    // CheckSequencer.
    if (!spawn || !sequencer) return;
    for (const EnemyBehaviour* e : killable)
        for (const Vec3& place : PlacesOf(*e)) {
            // The shot is measured in a straight line from the spawn point to each place the enemy
            // may be when hit.
            const float d = math::Distance(spawn->transform().Position(), place);
            if (!sequencer->FilmsShot(d, kShotDistanceMargin)) {
                report(fmt::format("{}: no flight camera covers the shot of {:.1f} units at \"{}\"", level, d,
                                   e->gameObject().Path()));
                // Leaves only the loop over places, so an enemy is reported once, at its first
                // uncovered distance, and the next enemy is still checked.
                break;
            }
        }
}

void CheckSequencer(const GameManager& mission, const Report& report) {
    const BulletTimeController* sequencer = mission.actionCamera.Get();
    if (!sequencer) {
        report("GameManager has no actionCamera (BulletTimeController)");
        // The checks below read the sequencer, so nothing more can be tested without it.
        return;
    }
    if (!(sequencer->distanceToChangeCamera > 0)) report("BulletTimeController: distanceToChangeCamera is not positive");
    if (sequencer->bulletTackingSetup.empty()) report("BulletTimeController: no bulletTackingSetup");
    // An empty reference is reported without asking for a template by its name.
    if (mission.actionCam_Bullet.Empty() || !Templates::Exists(mission.actionCam_Bullet.name))
        report(fmt::format("GameManager: actionCam_Bullet \"{}\" is no template", mission.actionCam_Bullet.name));
}

// Shots are sorted by layer before the owner is looked at, so an enemy's box on another layer
// would never reach HitEnemy. The lambda tests an owner only when the box names one; a box with no
// owner passes all four calls and is tested just for its collider.
void CheckBodyPartLayers(const World& world, const Report& report) {
    auto expect = [&](const BodyPartHitbox& box, const ObjectHandle& owner, int layer, const char* what) {
        if (owner && box.gameObject().Layer() != layer)
            report(fmt::format("body part \"{}\" of {} is on layer {}, not {}", box.gameObject().Path(), what,
                               box.gameObject().Layer(), layer));
    };
    for (const BodyPartHitbox* box : world.FindObjectsOfType<BodyPartHitbox>(true)) {
        expect(*box, box->enemy, shot_layers::kEnemyBodyPart, "an enemy");
        expect(*box, box->civil, shot_layers::kCivilianBodyPart, "a civilian");
        expect(*box, box->zombie, shot_layers::kZombieBodyPart, "a zombie");
        expect(*box, box->santa, shot_layers::kSanta, "Santa");
        if (!box->gameObject().GetComponent<Collider>())
            report(fmt::format("body part \"{}\" has no collider", box->gameObject().Path()));
    }
}

// A Santa a shot can bring down: hit boxes on its layer that name it as their owner, and none on
// that layer without an owner (a hit there would do nothing).
void CheckSanta(const World& world, const Report& report) {
    for (const SantaHandler* santa : world.FindObjectsOfType<SantaHandler>(true)) {
        const auto boxes = santa->gameObject().GetComponentsInChildren<BodyPartHitbox>(true);
        // The layer and the owner must match on the same box; two boxes that each meet one
        // condition don't count.
        const bool owned = std::any_of(boxes.begin(), boxes.end(), [&](const BodyPartHitbox* b) {
            return b->gameObject().Layer() == shot_layers::kSanta && b->santa.Get() == &santa->gameObject();
        });
        if (!owned)
            report(fmt::format("Santa \"{}\" has no body part on layer {} that names it", santa->gameObject().Path(),
                               shot_layers::kSanta));
        for (const BodyPartHitbox* b : boxes)
            if (b->gameObject().Layer() == shot_layers::kSanta && !b->santa)
                report(fmt::format("body part \"{}\" of Santa has no owner", b->gameObject().Path()));
    }
}

}  // namespace

// Lists each killable enemy by its path in the scene, together with the places it can stand, using
// the same selection as the level checks.
LayoutCensus Census(const GameObject& root) {
    LayoutCensus census;
    for (const EnemyBehaviour* e : KillableEnemies(root)) census.killable.push_back({e->gameObject().Path(), PlacesOf(*e)});
    return census;
}

void CheckMission(const World& world, const Report& report) {
    const auto missions = world.FindObjectsOfType<GameManager>(true);
    if (missions.size() != 1) {
        report(fmt::format("{} GameManager components (one expected)", missions.size()));
        // With several missions the check goes on with the first one found; with none there is
        // nothing to examine.
        if (missions.empty()) return;
    }
    const GameManager& mission = *missions.front();
    if (int(mission.level_Data.size()) != kLevels)
        report(fmt::format("level_Data holds {} records ({} expected)", mission.level_Data.size(), kLevels));
    if (int(mission.Level_Holder.size()) != kLevels)
        report(fmt::format("Level_Holder holds {} roots ({} expected)", mission.Level_Holder.size(), kLevels));
    std::set<const GameObject*> seen;
    // insert reports false for a root already in the set, which marks a level placed twice. Empty
    // entries are skipped here and reported by CheckLevel.
    for (const ObjectHandle& h : mission.Level_Holder)
        if (const GameObject* root = h.Get(); root && !seen.insert(root).second)
            report(fmt::format("root \"{}\" holds more than one level", root->Name()));
    CheckSequencer(mission, report);
    // CheckLevel indexes both lists, so the shorter one sets the limit: 20 records and 19 roots
    // check levels 1 to 19, and the wrong length has been reported above.
    const size_t levels = std::min(mission.level_Data.size(), mission.Level_Holder.size());
    for (size_t i = 0; i < levels; ++i) CheckLevel(int(i) + 1, mission, report);
    CheckBodyPartLayers(world, report);
    CheckSanta(world, report);
}

void CheckScene(const std::string& sceneName, const Report& report) {
    ContentChecks::CheckScene(sceneName, report, [&](World& world) { CheckMission(world, report); });
}

}  // namespace sniper_content

// Must run before the content checks or the census are used, since it supplies both the named
// check and the census function.
void RegisterSniperContentChecks() {
    LayoutCensus::Finder() = sniper_content::Census;
    ContentChecks::Register("Sniper_Mode", [](const Report& report) { sniper_content::CheckScene("Sniper_Mode", report); });
}
