#pragma once
// The car showroom: one car of a list shown at a time, next and previous buttons that cycle
// through the list with wrap-around, and the buttons out of the way while the player presses on
// the scene itself (to turn the car) until nothing is pressed any more.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CarsMenu : public vantage::Component {
public:
    vantage::ObjectHandle Buttons;            // holder of the navigation buttons
    std::vector<vantage::ObjectHandle> Cars;  // all but the first hidden in the scene
    int currentCar = 0;                       // index of the car shown

    void NextCar();
    void PreviousCar();

    void Start() override;
    void Update() override;

    /// A press on the scene (not on a widget) starts this frame: the primary mouse button went
    /// down off the widgets, or else the first touch began off them.
    static bool PressOnSceneStarts();

private:
    void ShowCar(bool visible);
};
