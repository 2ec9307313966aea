#pragma once
// What the HUD tells a shooter about the rifle: a hit marker around the crosshair when a shot
// lands on a character's body part (a distinct one when it lands on a head), the weapon in hand,
// its magazine and reserve ("5 / 20"), and a ring that fills while a reload runs. It sits on the
// kit's HUD canvas.
// Markers last `markerSeconds` of real time, so they also clear in slow motion.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class FirstPersonPlayer;
class Text;
class UiImage;

class ShotFeedbackHud : public Component {
public:
    Ref<FirstPersonPlayer> player;
    /// Shown after a hit on a body part, and after a hit on a head.
    ObjectHandle hitMarker;
    ObjectHandle headshotMarker;
    /// Real seconds a marker stays.
    float markerSeconds = 0.35f;
    /// The magazine and reserve of the weapon in hand.
    Ref<Text> ammoLabel;
    /// The name of the weapon in hand (a player who carries several sees which it is).
    Ref<Text> weaponLabel;
    /// A radial fill that follows the reload; hidden while none runs.
    Ref<UiImage> reloadRing;

    void Update() override;

private:
    void ShowMarkers(bool hit, bool head);

    int seenShots_ = 0;
    double markerUntil_ = 0;
};

}  // namespace vantage
