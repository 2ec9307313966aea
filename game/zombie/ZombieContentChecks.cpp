/*
 * Checks that a zombie scene and the templates it spawns hold what the game code relies on, and
 * reports each gap as a line of text. CheckScene has the shared checker load the scene and then
 * runs CheckWave, which looks at the manager's references, the spawn points and the health
 * display. After that it builds one instance of each listed zombie template, inspects it and
 * destroys it again. Checks go on after most failures, so that one run shows as many problems as
 * possible.
 */
#include "game/zombie/ZombieContentChecks.h"

#include <fmt/format.h>

#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/FloatingScore.h"
#include "game/zombie/FlickerFade.h"
#include "game/zombie/ZombieManager.h"
#include "game/zombie/Zombie_Behavior.h"

using namespace vantage;
using Report = ContentChecks::Report;

namespace zombie_content {
namespace {

// Hit boxes on other layers are not counted by CheckZombie.
constexpr int kZombieLayer = 17;
/// The yard is surrounded: fewer points than this and the zombies come from too few places.
constexpr size_t kMinSpawnPoints = 8;
// These are the triggers that Zombie_Behavior sets in StateHandler and RandomAttack; a trigger
// added there belongs here too.
const char* const kTriggers[] = {"Idle", "Walk", "Run", "Scream", "Attack", "Slapleft", "Slapright", "NeckBite"};
// Methods that animation clips call by name. They must match the names registered as operations of
// Zombie_Behavior, since without these calls a zombie would scream and never go on to strike.
const char* const kEvents[] = {"AttackAfterScream", "RandomAttack", "AttackPlayer"};

// Without a controller there is nothing to search, so one report replaces a long list of missing
// triggers and events.
void CheckAnimations(const std::string& name, const Animator* animator, const Report& report) {
    const AnimatorController* c = animator ? animator->Controller() : nullptr;
    if (!c) {
        report(fmt::format("zombie template \"{}\": no animator with a controller", name));
        return;
    }
    for (const char* t : kTriggers)
        if (!c->HasTrigger(t)) report(fmt::format("zombie template \"{}\": its controller lacks trigger \"{}\"", name, t));
    // Events are pooled over the clips of all states: a method passes as soon as one clip calls
    // it, whichever state that clip belongs to. States without a clip are skipped.
    std::set<std::string> events;
    for (const AnimatorState& s : c->states)
        if (s.clip)
            for (const AnimationEvent& e : s.clip->events) events.insert(e.method);
    for (const char* e : kEvents)
        if (!events.count(e)) report(fmt::format("zombie template \"{}\": no clip calls \"{}\"", name, e));
}

// The popup is really built, because its FloatingScore may sit on a child, even an inactive one.
// An empty reference, a failed build and a popup without the component all give the same report.
void CheckScoreTemplate(const std::string& name, const TemplateRef& score, const Report& report) {
    GameObject* popup = score.Empty() ? nullptr : Templates::Instantiate(score);
    if (!popup || !popup->GetComponentInChildren<FloatingScore>(true))
        report(fmt::format("zombie template \"{}\": floating_Score \"{}\" is no score popup", name, score.name));
    if (popup) popup->GetWorld().DestroyImmediate(popup);
}

// The instance lives just for this check and is destroyed at the end; the early return leaves
// nothing behind because nothing was built.
void CheckZombie(const TemplateRef& kind, const Report& report) {
    GameObject* z = Templates::Instantiate(kind);
    if (!z) {
        report(fmt::format("zombie template \"{}\" cannot be built", kind.name));
        return;
    }
    const Zombie_Behavior* zombie = z->GetComponent<Zombie_Behavior>();
    const FlickerFade* flicker = z->GetComponent<FlickerFade>();
    if (!zombie) report(fmt::format("zombie template \"{}\": no Zombie_Behavior on its root", kind.name));
    // Either source of graphics will do: with lodGraphics set, GFX may be empty here because
    // FlickerFade fills it from the levels of detail in Start.
    if (!flicker || !flicker->isZombie || (flicker->GFX.empty() && !flicker->lodGraphics))
        report(fmt::format("zombie template \"{}\": no FlickerFade with isZombie and its graphics", kind.name));
    int boxes = 0;
    for (const BodyPartHitbox* box : z->GetComponentsInChildren<BodyPartHitbox>(true))
        if (box->gameObject().Layer() == kZombieLayer) ++boxes;
    if (boxes == 0) report(fmt::format("zombie template \"{}\": no hit box on layer {}", kind.name, kZombieLayer));
    CheckAnimations(kind.name, z->GetComponent<Animator>(), report);
    // The remaining checks read fields of Zombie_Behavior, so they are skipped when the root has
    // none; that was reported above.
    if (zombie) {
        if (!zombie->health_Bar.Get() || !zombie->health_Slider.Get())
            report(fmt::format("zombie template \"{}\": no health bar", kind.name));
        if (!zombie->blood_Splash.Get() || !zombie->blood_Splatter.Get())
            report(fmt::format("zombie template \"{}\": no blood burst or pool", kind.name));
        // Written as a negation so that a NaN is reported as well as zero and negative values.
        if (!(zombie->health > 0)) report(fmt::format("zombie template \"{}\": health must be above 0", kind.name));
        CheckScoreTemplate(kind.name, zombie->floating_Score, report);
    }
    z->GetWorld().DestroyImmediate(z);
}

/// A health display for the zombie mode (isZombie set) somewhere in the scene: without one the
/// zombies' blows hurt nobody.
bool HasZombieHealthDisplay(const World& world) {
    for (GameObject* root : world.Roots())
        for (Component* c : root->GetComponentsInChildren<Component>(true)) {
            // The component is recognised by its registered name and its flag is read through
            // reflection, so this code needs no header of that class. Components without type
            // information, or without the field, are passed over.
            const TypeInfo* info = TypeRegistry::Get().Of(*c);
            const FieldInfo* flag = info && info->name == "Health_Manager" ? info->FindField("isZombie") : nullptr;
            if (flag && flag->write(*c) == Json(true)) return true;
        }
    return false;
}

}  // namespace

void CheckWave(const Report& report) {
    World& world = Runtime::Get().GetWorld();
    // Inactive objects are searched too. With two managers the count is reported and the first one
    // found is still checked; with none there is nothing left to look at.
    std::vector<ZombieManager*> managers;
    for (GameObject* root : world.Roots())
        for (ZombieManager* m : root->GetComponentsInChildren<ZombieManager>(true)) managers.push_back(m);
    if (managers.size() != 1) {
        report(fmt::format("{} ZombieManager components (exactly one expected)", managers.size()));
        if (managers.empty()) return;
    }
    const ZombieManager& m = *managers.front();
    if (!m.player.Get()) report("ZombieManager.player is not set");
    // Field names are paired with the handles' addresses so that a report can name the panel that
    // is not set.
    const std::pair<const char*, const ObjectHandle*> panels[] = {
        {"gameplay_Hud", &m.gameplay_Hud}, {"pause_Panel", &m.pause_Panel}, {"victory_Panel", &m.victory_Panel},
        {"complete_Panel", &m.complete_Panel}, {"died_Panel", &m.died_Panel}, {"fail_Panel", &m.fail_Panel}};
    for (const auto& [field, h] : panels)
        if (!h->Get()) report(fmt::format("ZombieManager.{} is not set", field));
    if (!m.timer_Label.Get() || !m.kill_Label.Get() || !m.objecttiveLabel.Get())
        report("ZombieManager: timer_Label, kill_Label and objecttiveLabel must all be set");
    // Handles that resolve to no object are not counted: a list of 10 entries with 3 unset gives
    // 7, which is below the minimum of 8 and is reported.
    size_t points = 0;
    for (const ObjectHandle& h : m.spwanPoints)
        if (h.Get()) ++points;
    if (points < kMinSpawnPoints)
        report(fmt::format("ZombieManager.spwanPoints: {} spawn points ({} at least)", points, kMinSpawnPoints));
    if (m.zombies.empty()) report("ZombieManager.zombies: no zombie template");
    if (!HasZombieHealthDisplay(world)) report("no Health_Manager with isZombie: the zombies' blows would hurt nobody");
    for (const TemplateRef& kind : m.zombies) CheckZombie(kind, report);
}

void CheckScene(const std::string& sceneName, const Report& report) {
    // The world passed to the callback is ignored, as CheckWave takes the current one from
    // Runtime.
    ContentChecks::CheckScene(sceneName, report, [&](World&) { CheckWave(report); });
}

}  // namespace zombie_content
