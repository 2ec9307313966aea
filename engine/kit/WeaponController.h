#pragma once
// Fires, reloads and zooms the weapon in hand (the inventory's current weapon) and shows its model.
// A shot casts one ray from the camera through the crosshair at the screen centre; its hit goes
// to the game's hit dispatch (KitHooks::hitDispatch), which the kit handles itself only when the
// game leaves it. After the shot a sniper weapon leaves the scope, then the game hears that the
// player fired (KitHooks::playerFired). Times are seconds of scaled time.
//
// The model template of a weapon may hold objects named "Muzzle" (the shooting point, with the
// flash "MuzzleFlash" inside it) and "ShellPort" (where spent shells fly out).
#include <string>
#include <vector>

#include "engine/audio/ClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kit/KitHooks.h"
#include "engine/kit/ShotEffects.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Bounds.h"

namespace vantage {

class Camera;
class FirstPersonPlayer;
class WeaponInventory;

enum class FireResult {
    Fired,
    NoWeapon,   // nothing in hand
    Dead,       // the player is dead
    Reloading,  // a reload is under way
    NotReady,   // the fire interval since the last shot has not passed
    Empty,      // the magazine is empty (a reload starts when there is reserve)
};
const char* Describe(FireResult result);

/// What the last shot did, for scripts and tools.
struct ShotReport {
    int shotsFired = 0;  // since the controller woke
    bool hit = false;
    ObjectHandle object;  // the hit collider's object
    Vec3 point{0};
    Vec3 direction{0};
    bool handledByGame = false;
    /// The hit collider carries a character's hit box (a hit marker shows).
    bool bodyPart = false;
    /// That hit box was marked as a head when the shot landed (the game clears the mark when it
    /// counts the headshot, so a head counts, and shows as one, once).
    bool head = false;
};

class WeaponController : public Component {
public:
    /// World units a shot reaches.
    float shotRange = 2000;
    /// Layers a shot can hit: every one but the player's own body and the weapons characters
    /// hold (layer 2), which would otherwise shield whoever carries a rifle across the chest.
    int shotLayerMask = ~(layers::Bit(11) | layers::Bit(kHeldWeaponLayer));
    static constexpr int kHeldWeaponLayer = 2;
    /// Impulse (newton-seconds) on a body hit where the game leaves the hit to the kit.
    float impactForce = 4;
    /// Real seconds the muzzle flash shows after a shot.
    float muzzleFlashSeconds = 0.05f;
    /// Field of view with the scope down; 0 takes the camera's own when the controller wakes.
    float normalFieldOfView = 0;
    /// The view with the scope down follows the player's field-of-view option instead (the
    /// player's own rig; the scope's views stay the weapon's).
    bool followPlayerFieldOfView = false;
    /// The vertical field of view with the scope down, in degrees.
    float NormalView() const;
    /// The camera draws nothing nearer than this with the scope up (nothing is that close to a
    /// raised scope); the depth it frees keeps a hat from flickering over the head beneath it
    /// a hundred metres off.
    float scopeNearClip = 0.5f;
    TemplateRef shellTemplate;
    float shellSpeed = 2;
    TemplateRef tracerTemplate;
    std::vector<SurfaceImpact> impacts;
    /// Shown while the scope is up (the scope picture with its reticle) and while it is down.
    ObjectHandle scopeOverlay;
    ObjectHandle crosshair;
    ClipRef reloadSound;
    ClipRef emptySound;

    /// Fires when the weapon is ready.
    FireResult PullTrigger();
    /// Starts a reload; false with the reason when it cannot start.
    bool Reload(std::string* whyNot = nullptr);
    bool IsReloading() const { return reloading_; }
    /// How far the reload under way has come, 0..1 (0 when none runs).
    float ReloadProgress() const;
    /// Raises or lowers the scope (the player's zoom flag follows); false with the reason when
    /// the scope cannot come up.
    bool SetZoom(bool on, std::string* whyNot = nullptr);
    void ToggleZoom() { SetZoom(!IsZoomed()); }
    /// Leaves the scope view.
    void Unzoom();
    bool IsZoomed() const;
    /// Moves to the next (+1) or previous (-1) zoom level while the scope is up.
    bool StepZoomLevel(int step);
    int ZoomLevel() const { return zoomLevel_; }

    /// The shooting point of the weapon in hand (its "Muzzle"); this object's transform when the
    /// model has none.
    Transform& ShootingPoint() const;
    /// The model of the weapon in hand, or nullptr.
    GameObject* Model() const { return model_.Get(); }
    /// The ray of a shot fired now.
    Ray ShotRay() const;
    const ShotReport& LastShot() const { return last_; }
    const WeaponRecord* CurrentWeapon() const;

    FirstPersonPlayer* Player() const;
    WeaponInventory* Inventory() const;

    /// Takes up the inventory's weapon in hand if it changed (switching cancels a reload and
    /// lowers the scope); every operation does this first.
    void SyncWeapon();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Shoot(const WeaponRecord& weapon);
    void DispatchHit(const RaycastHit& hit, const Vec3& direction, const WeaponRecord& weapon);
    void ShowShotEffects(const WeaponRecord& weapon, const Vec3& end);
    void FinishReloadIfDue();
    void ApplyView();
    void TakeUpModel(const WeaponRecord& weapon);
    bool Allowed(ShotEffect effect) const;
    void PlaySound(const ClipRef& clip);
    double Now() const;

    struct HeldModel {
        int weaponId = 0;
        ObjectHandle object;
    };
    std::vector<HeldModel> models_;
    ObjectHandle model_, muzzle_, flash_, shellPort_;
    int equippedId_ = 0;
    double nextFireTime_ = 0;
    bool reloading_ = false;
    double reloadEnd_ = 0;
    int zoomLevel_ = 0;
    int viewState_ = -1;  // -1 not applied yet, 0 scope down, 1 scope up
    float appliedNormalView_ = 0;
    float normalNearClip_ = -1;  // the camera's own, read before the scope first changed it
    float flashLeft_ = 0;
    ShotReport last_;
};

}  // namespace vantage
