/*
 * Turns trigger, reload and zoom calls into rays, ammunition changes and camera settings for one
 * weapon at a time. PullTrigger, Reload and SetZoom first match the held model to the inventory
 * and complete a due reload, so they judge current state even before this frame's Update. A shot
 * spends its round, casts the ray, fills the report and handles the hit before effects, hooks and
 * an automatic reload follow. Reloads and fire intervals are stored as end times, and ApplyView
 * carries the zoom state to the camera and overlays.
 */
#include "engine/kit/WeaponController.h"

#include "engine/kit/ShotReceiver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/PlayerOptions.h"

namespace vantage {

namespace {

// Fire and reload times meet frame times that are sums of floats; a shot due within this much
// is due now.
constexpr double kTimeSlack = 1e-4;

// Searches depth first and returns the first match; the root's own name is not tested.
Transform* FindNamed(Transform& root, const std::string& name) {
    for (const auto& h : root.Children()) {
        GameObject* child = h.Get();
        if (!child) continue;
        if (child->Name() == name) return &child->transform();
        if (Transform* deeper = FindNamed(child->transform(), name)) return deeper;
    }
    return nullptr;
}

void SetActiveIf(const ObjectHandle& h, bool active) {
    if (GameObject* o = h.Get())
        if (o->ActiveSelf() != active) o->SetActive(active);
}

}  // namespace

const char* Describe(FireResult r) {
    switch (r) {
        case FireResult::Fired: return "fired";
        case FireResult::NoWeapon: return "the player holds no weapon";
        case FireResult::Dead: return "the player is dead";
        case FireResult::Reloading: return "the weapon is reloading";
        case FireResult::NotReady: return "the weapon is not ready to fire again yet";
        case FireResult::Empty: return "the magazine is empty";
    }
    return "?";
}

FirstPersonPlayer* WeaponController::Player() const { return GetComponentInParent<FirstPersonPlayer>(); }

// An inventory on this object wins over one further up the hierarchy.
WeaponInventory* WeaponController::Inventory() const {
    if (auto* own = GetComponent<WeaponInventory>()) return own;
    return GetComponentInParent<WeaponInventory>();
}

const WeaponRecord* WeaponController::CurrentWeapon() const {
    WeaponInventory* inv = Inventory();
    return inv ? inv->Current() : nullptr;
}

double WeaponController::Now() const { return Time::TimeSinceStart(); }

// Only a value of 0 or less is filled in, from the player's camera or, without one, as 60 degrees.
void WeaponController::Awake() {
    if (normalFieldOfView <= 0) {
        FirstPersonPlayer* p = Player();
        Camera* cam = p ? p->ViewCamera() : nullptr;
        normalFieldOfView = cam ? cam->fieldOfView : 60;
    }
}

float WeaponController::NormalView() const {
    return followPlayerFieldOfView ? OptionsStore::Current().VerticalFieldOfView() : normalFieldOfView;
}

void WeaponController::Update() {
    // Syncing comes first so that a weapon switch cancels the old reload before it can fall due
    // and refill the new weapon's magazine.
    SyncWeapon();
    FinishReloadIfDue();
    if (flashLeft_ > 0) {
        // Counts unscaled time, unlike reloads and fire intervals, so slow motion does not stretch
        // the flash.
        flashLeft_ -= Time::UnscaledDeltaTime();
        if (flashLeft_ <= 0) SetActiveIf(flash_, false);
    }
}

// Runs after the Update calls, so a zoom flag or field-of-view option changed there reaches the
// camera in the same frame.
void WeaponController::LateUpdate() { ApplyView(); }

// ---- the weapon in hand -------------------------------------------------------------------

void WeaponController::SyncWeapon() {
    WeaponInventory* inv = Inventory();
    if (!inv) return;
    inv->Prepare();
    const int id = inv->CurrentId();
    // Makes repeated calls cheap, which matters because nearly every operation starts with one.
    // Past this point the reload and zoom level are reset, but nextFireTime_ is kept, so switching
    // weapons does not cut short a running fire interval.
    if (id == equippedId_) return;
    equippedId_ = id;
    reloading_ = false;
    zoomLevel_ = 0;
    if (FirstPersonPlayer* p = Player()) p->zoomed = false;
    if (const WeaponRecord* w = inv->Current()) TakeUpModel(*w);
    // Forces ApplyView through its early return: the scope may have been down already, yet the new
    // model still needs its visibility set.
    viewState_ = -1;
    ApplyView();
}

// Instantiates a model once per weapon id and afterwards only hides and shows it. All four handles
// are cleared first, so a failed instantiation cannot leave the previous weapon's muzzle in use.
void WeaponController::TakeUpModel(const WeaponRecord& weapon) {
    SetActiveIf(model_, false);
    model_ = muzzle_ = flash_ = shellPort_ = ObjectHandle();
    GameObject* model = nullptr;
    // Runs to the end so that the latest entry wins: if a model was destroyed, its dead entry
    // stays in the list and the replacement comes after it.
    for (const auto& m : models_)
        if (m.weaponId == weapon.id) model = m.object.Get();
    if (!model) {
        model = Templates::Instantiate(TemplateRef{weapon.model}, &transform());
        if (!model) return;  // the error names the template; the weapon still fires from here
        models_.push_back({weapon.id, model->Handle()});
    }
    model->SetActive(true);
    model_ = model->Handle();
    if (Transform* t = FindNamed(model->transform(), "Muzzle")) {
        muzzle_ = t->gameObject().Handle();
        if (Transform* f = FindNamed(*t, "MuzzleFlash")) flash_ = f->gameObject().Handle();
    }
    if (Transform* t = FindNamed(model->transform(), "ShellPort")) shellPort_ = t->gameObject().Handle();
    // A reused model may have been put away in the middle of a flash.
    SetActiveIf(flash_, false);
}

Transform& WeaponController::ShootingPoint() const {
    GameObject* m = muzzle_.Get();
    return m ? m->transform() : transform();
}

// ---- firing -------------------------------------------------------------------------------

Ray WeaponController::ShotRay() const {
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the centre of the view. Without a
    // player camera the ray leaves this object along its forward axis.
    FirstPersonPlayer* p = Player();
    if (Camera* cam = p ? p->ViewCamera() : nullptr) return cam->ViewportPointToRay({0.5f, 0.5f});
    return Ray{transform().Position(), math::SafeNormalize(transform().Forward())};
}

// The order of the checks decides which reason is reported: a dead player with an empty magazine
// gets Dead, and a running reload hides NotReady.
FireResult WeaponController::PullTrigger() {
    SyncWeapon();
    FinishReloadIfDue();
    FirstPersonPlayer* p = Player();
    if (p && p->IsDead()) return FireResult::Dead;
    WeaponInventory* inv = Inventory();
    const WeaponRecord* weapon = CurrentWeapon();
    if (!inv || !weapon) return FireResult::NoWeapon;
    if (reloading_) return FireResult::Reloading;
    // With an interval of 1.2, a shot at 10.0 sets 11.2. A frame at 11.19995 counts as 11.20005
    // and fires, where an exact comparison would lose a whole frame.
    if (Now() + kTimeSlack < nextFireTime_) return FireResult::NotReady;
    if (inv->MagazineAmmo() <= 0) {
        // A dry pull costs a fire interval too, so a held trigger repeats the empty sound at the
        // weapon's rate and not every frame.
        nextFireTime_ = Now() + weapon->fireInterval;
        PlaySound(emptySound);
        if (inv->ReserveAmmo() > 0) Reload();
        return FireResult::Empty;
    }
    Shoot(*weapon);
    return FireResult::Fired;
}

// Expects PullTrigger's checks to have passed: the inventory is used without a null test and a
// round must be left.
void WeaponController::Shoot(const WeaponRecord& weapon) {
    WeaponInventory* inv = Inventory();
    inv->SpendRound();
    nextFireTime_ = Now() + weapon.fireInterval;

    const Ray ray = ShotRay();
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray.origin, ray.direction, shotRange, shotLayerMask, QueryTriggerInteraction::Ignore);

    // The report is filled before the dispatch, so a hook that reads LastShot sees this shot. On a
    // miss the point lies at full range, which gives the tracer an end.
    last_.shotsFired++;
    last_.hit = hit.has_value();
    last_.object = hit ? hit->gameObject : ObjectHandle();
    last_.point = hit ? hit->point : ray.GetPoint(shotRange);
    last_.direction = ray.direction;
    last_.handledByGame = false;
    last_.bodyPart = last_.head = false;
    if (hit) DispatchHit(*hit, ray.direction, weapon);

    // After the dispatch: a killing shot may have hidden the rig, which the effect hooks see.
    ShowShotEffects(weapon, last_.point);
    if (weapon.sniper) Unzoom();
    if (auto& fired = KitHooks::Get().playerFired) fired();
    // Checked after the hook has run, so ammunition it adds or removes is taken into account.
    if (inv->MagazineAmmo() == 0 && inv->ReserveAmmo() > 0) Reload();
}

void WeaponController::DispatchHit(const RaycastHit& hit, const Vec3& direction, const WeaponRecord& weapon) {
    ShotHit h;
    h.collider = hit.collider.Get();
    h.gameObject = hit.gameObject.Get();
    h.rigidbody = hit.rigidbody.Get();
    h.hitbox = h.gameObject ? h.gameObject->GetComponent<BodyPartHitbox>() : nullptr;
    h.point = hit.point;
    h.normal = hit.normal;
    h.direction = direction;
    h.distance = hit.distance;
    h.damage = float(weapon.damage);
    h.weaponDamage = weapon.damage;
    h.weaponId = weapon.id;
    if (!h.gameObject) return;
    // Both flags are taken before the game's dispatch, which may change the hit box's head mark.
    last_.bodyPart = h.hitbox != nullptr;
    last_.head = h.hitbox && h.hitbox->isHead;

    const auto& dispatch = KitHooks::Get().hitDispatch;
    last_.handledByGame = dispatch && dispatch(h);
    if (last_.handledByGame) {
        // The game takes the hit; a hit box is still a body, and a body bleeds.
        if (h.hitbox && h.gameObject)
            if (const SurfaceImpact* impact = shot_effects::ImpactFor(impacts, "Flesh"); impact && impact->tag == "Flesh") {
                // The tag test above keeps any other surface's effect off a body. Sound is passed
                // as false here, where the kit's own path below asks whether sound is allowed.
                shot_effects::ShowImpact(*impact, h.point, h.normal, false, h.gameObject);
                shot_effects::MarkBehind(*impact, h.point, direction, h.gameObject);
            }
        return;
    }

    // The kit's own handling: tell whoever listens, push what can move, then mark the surface.
    if (auto* receiver = h.gameObject->GetComponentInParent<ShotReceiver>()) {
        // h.gameObject is a raw pointer and would not show that OnShot destroyed the object; the
        // handle does.
        ObjectHandle hitObject = h.gameObject;
        receiver->OnShot(h);
        if (!hitObject) return;  // the receiver removed what was hit
    }
    // Looked at after OnShot, because a receiver may have just turned the body dynamic. An
    // impactForce of 4 and a hit box force of 1.5 give an impulse of 6.
    if (h.rigidbody && !h.rigidbody->isKinematic) {
        const float scale = h.hitbox ? h.hitbox->force : 1.0f;
        h.rigidbody->AddForceAtPosition(direction * (impactForce * scale), h.point, ForceMode::Impulse);
    }
    if (const SurfaceImpact* impact = shot_effects::ImpactFor(impacts, h.gameObject->Tag())) {
        shot_effects::ShowImpact(*impact, h.point, h.normal, Allowed(ShotEffect::Sound), h.gameObject);
        shot_effects::MarkBehind(*impact, h.point, direction, h.gameObject);
    }
}

void WeaponController::ShowShotEffects(const WeaponRecord& weapon, const Vec3& end) {
    Transform& muzzle = ShootingPoint();
    if (Allowed(ShotEffect::MuzzleFlash) && flash_) {
        // Another shot during a flash restarts its time instead of adding to it.
        SetActiveIf(flash_, true);
        flashLeft_ = muzzleFlashSeconds;
    }
    // The muzzle's own emitters that wait for a shot (its smoke); the flash's play when it shows.
    if (Allowed(ShotEffect::MuzzleFlash) && muzzle_)
        for (ParticleEmitter* e : muzzle_->GetComponentsInChildren<ParticleEmitter>(false))
            if (!e->playOnEnable) e->Play();
    if (Allowed(ShotEffect::ShellEjection))
        shot_effects::EjectShell(shellTemplate, shellPort_ ? shellPort_->transform() : muzzle, shellSpeed);
    // Starts at the muzzle although the ray came from the camera; the two lines meet at the shot's
    // end point.
    if (Allowed(ShotEffect::Tracer)) shot_effects::DrawTracer(tracerTemplate, muzzle.Position(), end);
    PlaySound(ClipRef(weapon.sound));
}

bool WeaponController::Allowed(ShotEffect effect) const { return KitHooks::Get().EffectAllowed(effect, *this); }

void WeaponController::PlaySound(const ClipRef& clip) {
    if (Allowed(ShotEffect::Sound)) shot_effects::PlayOnce(gameObject(), clip);
}

// ---- reloading ----------------------------------------------------------------------------

float WeaponController::ReloadProgress() const {
    const WeaponRecord* weapon = reloading_ ? CurrentWeapon() : nullptr;
    if (!weapon || weapon->reloadTime <= 0) return 0;
    // A 2.5 second reload begun at 10.0 ends at 12.5; at 11.0 there are 1.5 seconds left, so 1 -
    // 1.5 / 2.5 gives 0.4. The clamp covers a reload that is overdue but not yet finished.
    return std::clamp(1.0f - float(reloadEnd_ - Now()) / weapon->reloadTime, 0.0f, 1.0f);
}

bool WeaponController::Reload(std::string* whyNot) {
    SyncWeapon();
    FinishReloadIfDue();
    auto refuse = [&](const char* why) {
        if (whyNot) *whyNot = why;
        return false;
    };
    WeaponInventory* inv = Inventory();
    const WeaponRecord* weapon = CurrentWeapon();
    if (!inv || !weapon) return refuse("the player holds no weapon");
    if (reloading_) return refuse("the weapon is already reloading");
    if (inv->MagazineAmmo() >= weapon->magazine) return refuse("the magazine is full");
    if (inv->ReserveAmmo() <= 0) return refuse("there is no reserve ammunition");
    reloading_ = true;
    // Must be set before Unzoom, which goes through SetZoom and FinishReloadIfDue: an old end time
    // there would complete the reload at once. A reload time of 0 is due immediately, so the
    // magazine is filled before this method returns.
    reloadEnd_ = Now() + weapon->reloadTime;
    Unzoom();
    PlaySound(reloadSound);
    FinishReloadIfDue();
    return true;
}

// Rounds move only when the time is up, so a reload cancelled by a weapon switch leaves both
// counts as they were.
void WeaponController::FinishReloadIfDue() {
    if (!reloading_ || Now() + kTimeSlack < reloadEnd_) return;
    reloading_ = false;
    if (WeaponInventory* inv = Inventory()) inv->RefillMagazine();
}

// ---- the scope ----------------------------------------------------------------------------

bool WeaponController::IsZoomed() const {
    FirstPersonPlayer* p = Player();
    return p && p->zoomed;
}

bool WeaponController::SetZoom(bool on, std::string* whyNot) {
    SyncWeapon();
    FinishReloadIfDue();
    FirstPersonPlayer* p = Player();
    auto refuse = [&](const char* why) {
        if (whyNot) *whyNot = why;
        return false;
    };
    if (!p) return refuse("the weapon has no player");
    // Only raising the scope has conditions. Lowering needs just a player, so Reload can call
    // Unzoom after it has set reloading_.
    if (on) {
        const WeaponRecord* weapon = CurrentWeapon();
        if (!weapon) return refuse("the player holds no weapon");
        if (weapon->zoomLevels.empty()) return refuse("the weapon has no scope");
        if (reloading_) return refuse("the weapon is reloading");
        if (p->IsDead()) return refuse("the player is dead");
    }
    // zoomLevel_ is left alone, so the scope comes up again at the level last used with this
    // weapon.
    p->zoomed = on;
    ApplyView();
    return true;
}

void WeaponController::Unzoom() { SetZoom(false); }

bool WeaponController::StepZoomLevel(int step) {
    const WeaponRecord* weapon = CurrentWeapon();
    if (!IsZoomed() || !weapon || weapon->zoomLevels.size() < 2 || step == 0) return false;
    const int n = int(weapon->zoomLevels.size());
    // Only the sign of step counts. With levels 20 and 10, a step of 3 from level 0 goes to level
    // 1, and the next one is clamped to 1 and returns false.
    const int next = std::clamp(zoomLevel_ + (step > 0 ? 1 : -1), 0, n - 1);
    if (next == zoomLevel_) return false;
    zoomLevel_ = next;
    // The scope stays up, so without this ApplyView would see no change and keep the old field of
    // view.
    viewState_ = -1;
    ApplyView();
    return true;
}

void WeaponController::ApplyView() {
    FirstPersonPlayer* p = Player();
    const WeaponRecord* weapon = CurrentWeapon();
    const bool canScope = weapon && !weapon->zoomLevels.empty() && !reloading_;
    // The flag is public on the player, so it can be set without SetZoom's checks. Clearing it
    // here also guarantees below that a scoped view has a weapon with at least one zoom level.
    if (p && p->zoomed && !canScope) p->zoomed = false;
    const bool scoped = p && p->zoomed;
    const float normal = NormalView();
    // While the scope is up, a change of the normal view is ignored; it is applied when the scope
    // comes down.
    if (viewState_ == int(scoped) && (scoped || normal == appliedNormalView_)) return;
    viewState_ = int(scoped);
    if (Camera* cam = p ? p->ViewCamera() : nullptr) {
        const int level = weapon ? std::min(zoomLevel_, int(weapon->zoomLevels.size()) - 1) : 0;
        cam->fieldOfView = scoped ? weapon->zoomLevels[size_t(std::max(level, 0))] : normal;
        // Read once, before the first change; a later read could pick up the scope's value and
        // make it permanent.
        if (normalNearClip_ < 0) normalNearClip_ = cam->nearClip;
        // The scope can push the near plane out but not pull it in: 0.1 becomes 0.5, while 0.8
        // stays.
        cam->nearClip = scoped ? std::max(normalNearClip_, scopeNearClip) : normalNearClip_;
        if (!scoped) appliedNormalView_ = normal;
    }
    SetActiveIf(scopeOverlay, scoped);
    SetActiveIf(crosshair, !scoped);
    SetActiveIf(model_, !scoped);
}

}  // namespace vantage
