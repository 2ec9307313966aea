#pragma once
// A traffic car: heard while the player is within `Distance`, and given a random body colour
// when a scene event asks for one. It does not move the car.
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

class TrafficCar : public vantage::Component {
public:
    vantage::Ref<vantage::MeshRenderer> carBody;  // the body whose colour changes
    vantage::Ref<vantage::AudioSource> aud;       // the passing sound; found at start
    int Distance = 0;                             // hearing range, world units
    int random_material = 0;                      // index of the colour chosen last
    vantage::ObjectHandle target;                 // the player's object; found at start

    void Start() override;
    void Update() override;

    /// The player's object of the mode controller in the scene.
    void GetTarget();
    /// True while the player is strictly closer than `Distance`.
    bool CheckDistance() const;
    /// Picks one of eight colours at random for this car's own body material.
    void ChangeCarMaterial();
};

/// The colour of each `random_material` value, 0..7.
vantage::Color TrafficCarColour(int index);
