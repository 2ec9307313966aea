/*
 * Cycles through the showroom's cars and hides the navigation buttons during a press on the scene.
 * Both steps hide the old car before `currentCar` moves and show the new one after, so one index
 * is enough to track what is visible.
 */
#include "game/frontend/CarsMenu.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/MenuHelpers.h"

using namespace vantage;

namespace {
bool OverWidget(const Vec2& at) {
    UiSystem* ui = UiSystem::Find();
    return ui && ui->IsPointerOverWidget(at.x, at.y);
}
}  // namespace

void CarsMenu::Start() {
    if (!Cars.empty()) menu::Show(Cars[0], true);
}

void CarsMenu::ShowCar(bool visible) {
    // A `currentCar` the scene set beyond the list shows nothing rather than reading past it.
    if (currentCar >= 0 && currentCar < int(Cars.size())) menu::Show(Cars[size_t(currentCar)], visible);
}

void CarsMenu::NextCar() {
    if (Cars.empty()) return;
    ShowCar(false);
    // With 3 cars, index 2 steps to 3 and wraps to 0; PreviousCar takes 0 to -1 and wraps to 2.
    if (++currentCar >= int(Cars.size())) currentCar = 0;
    ShowCar(true);
}

void CarsMenu::PreviousCar() {
    if (Cars.empty()) return;
    ShowCar(false);
    if (--currentCar < 0) currentCar = int(Cars.size()) - 1;
    ShowCar(true);
}

bool CarsMenu::PressOnSceneStarts() {
    if (Input::GetMouseButtonDown(0) && !OverWidget(Input::MousePosition())) return true;
    if (Input::TouchCount() == 0) return false;
    const Touch first = Input::GetTouch(0);
    return first.phase == TouchPhase::Began && !OverWidget(first.position);
}

void CarsMenu::Update() {
    if (PressOnSceneStarts()) {
        menu::Show(Buttons, false);
        return;
    }
    // While a press is held neither branch acts, so hidden buttons stay hidden even if the drag
    // passes over a widget.
    if (Input::TouchCount() == 0 && !Input::GetMouseButton(0)) menu::Show(Buttons, true);
}
