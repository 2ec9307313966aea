/*
 * Ties components and their data members to text names in the type registry, and adds one content
 * check for the weapon data. Add names a component type, and the chained Field calls pair a name
 * with a pointer to member, so that a value can be reached by name on an instance of that type. No
 * scene object is touched: the function only fills the registries, and the check's body is handed
 * over as a callback.
 */
#include "engine/kit/KitTypes.h"
#include "engine/kit/TargetDummy.h"

#include "engine/core/FieldCodec.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/CharacterMotor.h"
#include "engine/kit/ControlsHint.h"
#include "engine/kit/CrosshairLook.h"
#include "engine/kit/DamageFeedbackHud.h"
#include "engine/kit/ShotFeedbackHud.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/InputController.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/kit/WeaponPickup.h"
#include "engine/scene/ContentChecks.h"
#include "engine/ui/Selectable.h"

namespace vantage {

// Nothing here is registered until this runs, so it has to come before the first lookup of these
// names.
void RegisterKitTypes() {
    // Held by reference: the registrations must land in the shared registry, not in a local copy
    // that ends with this function.
    auto& r = TypeRegistry::Get();
    // The string and the member pointer are independent. Renaming the C++ member leaves the
    // registered name as it was, while editing the string changes the name by which the field is
    // found.
    r.Add<TargetDummy>("TargetDummy")
        .Field("walkTrigger", &TargetDummy::walkTrigger)
        .Field("hits", &TargetDummy::hits)
        .Field("down", &TargetDummy::down);
    r.Add<FirstPersonPlayer>("FirstPersonPlayer")
        .Field("hitPoints", &FirstPersonPlayer::hitPoints)
        .Field("maximumHitPoints", &FirstPersonPlayer::maximumHitPoints)
        .Field("zoomed", &FirstPersonPlayer::zoomed);
    // These are the controller's public data members; its current angles and the limits in use are
    // private and are derived from these by Awake and Start. The two groups react differently to a
    // later write: sensitivities and device rates are read by each Turn and count at once, whereas
    // the limit and start fields are copied into the limits in use and count only when a setup is
    // applied again.
    r.Add<LookController>("LookController")
        .Field("sensitivity", &LookController::sensitivity)
        .Field("scopeSensitivity", &LookController::scopeSensitivity)
        .Field("invertY", &LookController::invertY)
        .Field("mouseDegreesPerPixel", &LookController::mouseDegreesPerPixel)
        .Field("touchDegreesPerPixel", &LookController::touchDegreesPerPixel)
        .Field("stickDegreesPerSecond", &LookController::stickDegreesPerSecond)
        .Field("minHorizontal", &LookController::minHorizontal)
        .Field("maxHorizontal", &LookController::maxHorizontal)
        .Field("minVertical", &LookController::minVertical)
        .Field("maxVertical", &LookController::maxVertical)
        .Field("startHorizontal", &LookController::startHorizontal)
        .Field("startVertical", &LookController::startVertical)
        .Field("pitchObject", &LookController::pitchObject)
        .Field("isCityMode", &LookController::isCityMode)
        .Field("isDailyMission", &LookController::isDailyMission)
        .Field("level", &LookController::level);
    r.Add<CharacterMotor>("CharacterMotor")
        .Field("walkSpeed", &CharacterMotor::walkSpeed)
        .Field("runSpeed", &CharacterMotor::runSpeed)
        .Field("gravity", &CharacterMotor::gravity)
        .Field("stepOffset", &CharacterMotor::stepOffset)
        .Field("skinWidth", &CharacterMotor::skinWidth)
        .Field("pushSpeed", &CharacterMotor::pushSpeed)
        .Field("collisionMask", &CharacterMotor::collisionMask);
    r.Add<InputController>("InputController")
        .Field("fireButton", &InputController::fireButton)
        .Field("zoomButton", &InputController::zoomButton)
        .Field("readDevices", &InputController::readDevices);
    r.Add<WeaponInventory>("WeaponInventory").Field("firstWeapon", &WeaponInventory::firstWeapon);
    r.Add<CrosshairLook>("CrosshairLook")
        .Field("lines", &CrosshairLook::lines)
        .Field("dot", &CrosshairLook::dot)
        .Field("edges", &CrosshairLook::edges)
        .Field("minimumDotPixels", &CrosshairLook::minimumDotPixels)
        .Field("minimumLinePixels", &CrosshairLook::minimumLinePixels);
    r.Add<ControlsHint>("ControlsHint").Field("pattern", &ControlsHint::pattern);
    // `shotRange` and `shotLayerMask` also steer the scripted AimAt step: the range bounds both of
    // its rays and the mask selects what it reports as blocking the shot. The parts of a
    // SurfaceImpact are named by its own RecordTraits, so a part added there needs no line here.
    r.Add<WeaponController>("WeaponController")
        .Field("shotRange", &WeaponController::shotRange)
        .Field("shotLayerMask", &WeaponController::shotLayerMask)
        .Field("impactForce", &WeaponController::impactForce)
        .Field("muzzleFlashSeconds", &WeaponController::muzzleFlashSeconds)
        .Field("normalFieldOfView", &WeaponController::normalFieldOfView)
        .Field("followPlayerFieldOfView", &WeaponController::followPlayerFieldOfView)
        .Field("scopeNearClip", &WeaponController::scopeNearClip)
        .Field("shellTemplate", &WeaponController::shellTemplate)
        .Field("shellSpeed", &WeaponController::shellSpeed)
        .Field("tracerTemplate", &WeaponController::tracerTemplate)
        .Field("impacts", &WeaponController::impacts)
        .Field("scopeOverlay", &WeaponController::scopeOverlay)
        .Field("crosshair", &WeaponController::crosshair)
        .Field("reloadSound", &WeaponController::reloadSound)
        .Field("emptySound", &WeaponController::emptySound);
    // For impact marks and ground searches the mere presence of this component on an object or its
    // ancestors matters, whatever these values are: such objects are passed through.
    r.Add<BodyPartHitbox>("BodyPartHitbox")
        .Field("damageMultiplier", &BodyPartHitbox::damageMultiplier)
        .Field("force", &BodyPartHitbox::force)
        .Field("isHead", &BodyPartHitbox::isHead)
        .Field("enemy", &BodyPartHitbox::enemy)
        .Field("civil", &BodyPartHitbox::civil)
        .Field("zombie", &BodyPartHitbox::zombie)
        .Field("santa", &BodyPartHitbox::santa);
    r.Add<ShotFeedbackHud>("ShotFeedbackHud")
        .Field("player", &ShotFeedbackHud::player)
        .Field("hitMarker", &ShotFeedbackHud::hitMarker)
        .Field("headshotMarker", &ShotFeedbackHud::headshotMarker)
        .Field("markerSeconds", &ShotFeedbackHud::markerSeconds)
        .Field("ammoLabel", &ShotFeedbackHud::ammoLabel)
        .Field("weaponLabel", &ShotFeedbackHud::weaponLabel)
        .Field("reloadRing", &ShotFeedbackHud::reloadRing);
    // Field names belong to their type: `player` is registered here and for ShotFeedbackHud, each
    // time with a pointer to that class's own member.
    r.Add<DamageFeedbackHud>("DamageFeedbackHud")
        .Field("player", &DamageFeedbackHud::player)
        .Field("edgeFlash", &DamageFeedbackHud::edgeFlash)
        .Field("flashAlpha", &DamageFeedbackHud::flashAlpha)
        .Field("directionArrow", &DamageFeedbackHud::directionArrow)
        .Field("arrowRadius", &DamageFeedbackHud::arrowRadius)
        .Field("flashSeconds", &DamageFeedbackHud::flashSeconds);
    r.Add<WeaponPickup>("WeaponPickup")
        .Field("weaponNumber", &WeaponPickup::weaponNumber)
        .Field("ammunition", &WeaponPickup::ammunition);

    // The lambda captures nothing, so it stays valid after this function has returned. The weapon
    // data is loaded when the check is run, not while registering.
    ContentChecks::Register("weapons", [](const ContentChecks::Report& report) {
        // Only WeaponDataError becomes a report; an exception of another type passes on to whoever
        // runs the check.
        try {
            // The return value is not used: for the check, loading without a throw is the pass.
            WeaponCatalog::Load();
        } catch (const WeaponDataError& e) {
            // The throw ends the load, so one run reports at most one message.
            report(e.what());
        }
    });
}

}  // namespace vantage
