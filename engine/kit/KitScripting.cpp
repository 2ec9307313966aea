/*
 * Runs play steps against the live scene and answers each with a success flag and a message. A
 * step finds the player afresh, then the controller it needs, and returns a failure with its
 * reason as soon as a link in that chain is missing. Nothing is kept between calls here: what one
 * step leaves for the next lives in the controllers, so ExpectLastHit reads the shot report that
 * an earlier Fire left on the weapon. Aiming goes through the look controller's own limits and is
 * then proved with a physics ray.
 */
#include "engine/kit/KitScripting.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/InputController.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace vantage::kit_script {

namespace {

KitStepResult Fail(std::string why) { return {false, std::move(why)}; }

std::string Describe(const Vec3& p) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", p.x, p.y, p.z); }

// A camera placed off the turning axis moves as the view turns, so the angles are solved again
// from where it ends up until they settle.
constexpr int kAimPasses = 4;

// The enabled test is repeated for the descendants, so a switched-off collider is passed over in
// favour of a later active one. The result is null when none is active.
Collider* AimCollider(GameObject& target) {
    if (auto* own = target.GetComponent<Collider>(); own && own->IsActiveAndEnabled()) return own;
    for (Collider* c : target.GetComponentsInChildren<Collider>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// The weapon's ray comes first so that AimAt is tested along the line the weapon gives for its
// shots. Without a weapon the centre of the camera's viewport stands in, and without a camera the
// player's own forward axis.
Ray CrosshairRay(FirstPersonPlayer& player) {
    if (WeaponController* w = player.Weapon()) return w->ShotRay();
    if (Camera* cam = player.ViewCamera()) return cam->ViewportPointToRay({0.5f, 0.5f});
    return Ray{player.transform().Position(), player.transform().Forward()};
}

// Either `weapon` is set and `error` is empty, or `weapon` is null and `error` says why. Callers
// therefore test `weapon` alone.
struct PlayerParts {
    FirstPersonPlayer* player = nullptr;
    WeaponController* weapon = nullptr;
    std::string error;
};

PlayerParts WithWeapon() {
    PlayerParts parts;
    parts.player = FindPlayer();
    if (!parts.player) {
        parts.error = "there is no active first-person player in the scene";
        return parts;
    }
    parts.weapon = parts.player->Weapon();
    if (!parts.weapon) parts.error = "the player has no weapon controller";
    return parts;
}

}  // namespace

// A missing runtime gives nullptr just as a missing player does, so callers need a single check.
FirstPersonPlayer* FindPlayer() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->GetWorld().FindObjectOfType<FirstPersonPlayer>() : nullptr;
}

KitStepResult AimAt(const std::string& path) {
    FirstPersonPlayer* player = FindPlayer();
    if (!player) return Fail("there is no active first-person player in the scene");
    LookController* look = player->Look();
    if (!look) return Fail("the player has no look controller");
    // Runtime::Get() is reached only after FindPlayer returned a player, which takes a current
    // runtime.
    GameObject* target = Runtime::Get().GetWorld().FindByPath(path);
    if (!target) return Fail("there is no object at \"" + path + "\"");
    if (!target->ActiveInHierarchy()) return Fail("\"" + path + "\" is not active");
    Collider* collider = AimCollider(*target);
    if (!collider) return Fail("\"" + path + "\" has no active collider to aim at");

    // The centre of the bounds need not lie inside the collider (think of an L shape), which is
    // one reason the ray is tested after aiming.
    const Vec3 point = collider->WorldBounds().Center();
    // Each pass solves from where the previous SetAngles left the camera. There is no early exit,
    // and a failure in a later pass leaves the view as the earlier passes turned it.
    for (int pass = 0; pass < kAimPasses; ++pass) {
        float h = 0, v = 0;
        std::string why;
        if (!look->AnglesTowards(point, h, v, why)) return Fail("cannot aim at \"" + path + "\": " + why);
        look->SetAngles(h, v);
    }

    const Ray ray = CrosshairRay(*player);
    const float range = player->Weapon() ? player->Weapon()->shotRange : kInfinity;
    bool through = false;
    // This cast takes in all layers and triggers and looks through the whole list of hits, so an
    // object standing in front of the target does not make the aim fail.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.origin, ray.direction, range, layers::kAll,
                                                     QueryTriggerInteraction::Collide))
        through = through || hit.collider.Get() == collider;
    if (!through)
        return Fail(fmt::format("the crosshair ray does not pass through the collider of \"{}\" (aimed at {})", path,
                                Describe(point)));

    std::string note = "aimed at \"" + path + "\"";
    // The second cast uses the weapon's mask and skips triggers, as a forecast of what stops a
    // shot. It only adds to the note: a blocked line of fire is still a successful aim.
    const int mask = player->Weapon() ? player->Weapon()->shotLayerMask : layers::kAll;
    if (auto first = Physics::Raycast(ray.origin, ray.direction, range, mask, QueryTriggerInteraction::Ignore))
        if (first->collider.Get() != collider)
            if (GameObject* blocker = first->gameObject.Get())
                note += "; a shot would first hit \"" + blocker->Path() + "\"";
    return {true, note};
}

KitStepResult Fire() {
    PlayerParts parts = WithWeapon();
    if (!parts.weapon) return Fail(parts.error);
    const FireResult result = parts.weapon->PullTrigger();
    if (result != FireResult::Fired) return Fail(std::string("no shot: ") + Describe(result));
    // Read after PullTrigger has answered Fired, so that the report is the one for this shot.
    const ShotReport& shot = parts.weapon->LastShot();
    // `hit` is a handle's target and can be null although the shot did hit, when the object no
    // longer exists. The report's own flag decides between hit and miss.
    GameObject* hit = shot.object.Get();
    if (!shot.hit) return {true, "fired; the shot hit nothing"};
    return {true, "fired; the shot hit \"" + (hit ? hit->Path() : std::string("(gone)")) + "\" at " +
                      Describe(shot.point)};
}

KitStepResult SetZoom(bool on) {
    PlayerParts parts = WithWeapon();
    if (!parts.weapon) return Fail(parts.error);
    std::string why;
    if (!parts.weapon->SetZoom(on, &why)) return Fail("the scope cannot come up: " + why);
    return {true, on ? "scope up" : "scope down"};
}

KitStepResult Reload() {
    PlayerParts parts = WithWeapon();
    if (!parts.weapon) return Fail(parts.error);
    std::string why;
    if (!parts.weapon->Reload(&why)) return Fail("no reload: " + why);
    return {true, "reloading"};
}

KitStepResult HoldFire(int frames) {
    if (frames < 1) return Fail("the fire control must be held for 1 frame or more");
    FirstPersonPlayer* player = FindPlayer();
    if (!player) return Fail("there is no active first-person player in the scene");
    InputController* input = player->InputControl();
    if (!input) return Fail("the player has no input controller");
    input->HoldFire(frames);
    // Success means that the hold was set, not that a shot was fired: HoldFire(3) returns before
    // any of the 3 frames has run.
    return {true, fmt::format("fire held for {} frames", frames)};
}

KitStepResult ExpectLastHit(const std::string& path) {
    PlayerParts parts = WithWeapon();
    if (!parts.weapon) return Fail(parts.error);
    GameObject* expected = Runtime::Get().GetWorld().FindByPath(path);
    if (!expected) return Fail("there is no object at \"" + path + "\"");
    const ShotReport& shot = parts.weapon->LastShot();
    // Tested before the hit flag, so that a weapon that was never fired is told apart from a miss.
    if (shot.shotsFired == 0) return Fail("no shot has been fired");
    if (!shot.hit) return Fail("the last shot hit nothing");
    GameObject* hit = shot.object.Get();
    if (!hit) return Fail("the object the last shot hit is gone");
    // The match goes one way: expecting a parent accepts a hit on its child, but expecting the
    // child rejects a hit on the parent.
    if (hit != expected && !hit->transform().IsChildOf(expected->transform()))
        return Fail("the last shot hit \"" + hit->Path() + "\"");
    return {true, "the last shot hit \"" + hit->Path() + "\""};
}

}  // namespace vantage::kit_script
