/*
 * Registers the script steps that act as the first-person player: aiming, firing, zooming and
 * reloading, with checks on the last hit, the shots fired and the weapon carried. The actions go
 * through kit_script, whose results become script outcomes. Only firing steps run frames here;
 * after the others the script must run frames itself if it needs them.
 */
#include "app/Game.h"
#include "app/NumberArgs.h"
#include "app/ScriptSteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitScripting.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

void AddKitSteps(ScriptRunner& r) {
    // What the player could not do (aim outside the limits, fire without ammunition) fails the
    // check, like a widget a player could not reach.
    auto result = [](const KitStepResult& k) -> Outcome {
        // An empty Outcome counts as Ok, which `fire` and `hold-fire` test before they run frames.
        if (k.ok) return {};
        return {Outcome::CheckFailed, k.message};
    };
    r.AddCommand("aim", {1, 1, "aim PATH", [result](Game&, const ScriptStep& s) { return result(kit_script::AimAt(s.args[0])); }});
    // The range raises its targets at random: aim at whichever of them stands.
    r.AddCommand("aim-active", {1, 16, "aim-active PATH...", [result](Game&, const ScriptStep& s) -> Outcome {
        // Takes the first active object in the order given: with A down and B standing, it aims at
        // B. A path that finds nothing is passed over like an inactive one, but a failed aim ends
        // the step without trying the rest.
        for (const std::string& path : s.args)
            if (GameObject* o = Runtime::Get().GetWorld().FindByPath(path); o && o->ActiveInHierarchy())
                return result(kit_script::AimAt(path));
        return {Outcome::CheckFailed, "none of the " + std::to_string(s.args.size()) + " objects is active"};
    }});
    r.AddCommand("fire", {0, 0, "fire", [result](Game& g, const ScriptStep&) {
        Outcome out = result(kit_script::Fire());
        if (out.kind == Outcome::Ok) g.Step();  // the shot's hits and effects land in this frame
        return out;
    }});
    r.AddCommand("zoom", {1, 1, "zoom on|off", [result](Game&, const ScriptStep& s) -> Outcome {
        // Without this test, any word other than "on" would switch the zoom off.
        if (s.args[0] != "on" && s.args[0] != "off") return {Outcome::BadStep, "zoom on or zoom off"};
        return result(kit_script::SetZoom(s.args[0] == "on"));
    }});
    r.AddCommand("reload", {0, 0, "reload", [result](Game&, const ScriptStep&) { return result(kit_script::Reload()); }});
    r.AddCommand("hold-fire", {1, 1, "hold-fire FRAMES", [result](Game& g, const ScriptStep& s) -> Outcome {
        const auto count = ParseWhole(s.args[0], 1, kMaxFrames);
        if (!count) return {Outcome::BadStep, "the frame count must be " + WholeRange(1, kMaxFrames)};
        const int frames = int(*count);
        // Asked for before any frame runs, so a refusal leaves the game where it was. Once
        // accepted, 5 frames mean exactly five steps.
        Outcome out = result(kit_script::HoldFire(frames));
        if (out.kind != Outcome::Ok) return out;
        for (int i = 0; i < frames; ++i) g.Step();
        return out;
    }});
    r.AddCommand("expect-hit", {1, 1, "expect-hit PATH", [result](Game&, const ScriptStep& s) {
        return result(kit_script::ExpectLastHit(s.args[0]));
    }});
    r.AddCommand("expect-shots", {1, 1, "expect-shots N", [](Game&, const ScriptStep& s) -> Outcome {
        FirstPersonPlayer* player = kit_script::FindPlayer();
        WeaponController* weapon = player ? player->Weapon() : nullptr;
        if (!weapon) return {Outcome::CheckFailed, "there is no armed player"};
        const int got = weapon->LastShot().shotsFired;
        // Compared as text: "3" matches three shots, "03" does not. A word that is no number fails
        // the check instead of being a bad step.
        if (std::to_string(got) == s.args[0]) return {};
        return {Outcome::CheckFailed, "the player has fired " + std::to_string(got) + " shots"};
    }});
    r.AddCommand("expect-weapon", {1, 1, "expect-weapon ID", [](Game&, const ScriptStep& s) -> Outcome {
        FirstPersonPlayer* player = kit_script::FindPlayer();
        // A player without an inventory is reported just like no player at all.
        if (!player || !player->Inventory()) return {Outcome::CheckFailed, "there is no armed player"};
        const int got = player->Inventory()->CurrentId();
        if (std::to_string(got) == s.args[0]) return {};
        return {Outcome::CheckFailed, "the player carries weapon " + std::to_string(got)};
    }});
}

}  // namespace vantage::app
