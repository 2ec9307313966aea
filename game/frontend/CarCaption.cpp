/*
 * Writes the current car's display name into the label on every LateUpdate, and leaves the old
 * text when a reference or the index is invalid.
 */
#include "game/frontend/CarCaption.h"

#include <cctype>

#include "engine/core/GameObject.h"

using namespace vantage;

std::string CarCaption::DisplayName(const std::string& objectName) {
    std::string out = objectName;
    // The cast matters: toupper is undefined for negative values, which a plain char can hold.
    for (char& c : out) c = c == '_' ? ' ' : char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void CarCaption::LateUpdate() {
    CarsMenu* cars = menu.Get();
    Text* text = label.Get();
    if (!cars || !text) return;
    const int i = cars->currentCar;
    if (i < 0 || i >= int(cars->Cars.size())) return;
    if (GameObject* car = cars->Cars[size_t(i)].Get()) text->text = DisplayName(car->Name());
}
