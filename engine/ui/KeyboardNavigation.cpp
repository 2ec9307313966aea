#include "engine/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace vantage {

namespace {
// Widgets whose centres lie this close vertically (screen pixels) count as one row.
constexpr float kRowTolerance = 12.0f;

struct Placed {
    Selectable* widget;
    float x, y;
};
}  // namespace

std::vector<Selectable*> KeyboardNavigation::Reachable() const {
    std::vector<Placed> placed;
    UiSystem* ui = UiSystem::Find();
    if (!ui) return {};
    ui->Layout();  // this frame's objects: the last layout may hold ones destroyed since
    const std::vector<UiNode> nodes = ui->Nodes();  // hit tests below may lay out again
    for (const UiNode& node : nodes) {
        Selectable* s = node.object ? node.object->GetComponent<Selectable>() : nullptr;
        if (!s || !s->IsUsable() || !s->navigable) continue;
        const float cx = node.rect.x + node.rect.width * 0.5f;
        const float cy = node.rect.y + node.rect.height * 0.5f;
        if (ui->SelectableAt(cx, cy) != s) continue;  // covered by a dialog or another widget
        placed.push_back({s, cx, cy});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (std::abs(a.y - b.y) > kRowTolerance) return a.y < b.y;
        return a.x < b.x;
    });
    std::vector<Selectable*> out;
    for (const Placed& p : placed) out.push_back(p.widget);
    return out;
}

void KeyboardNavigation::Update() {
    UiSystem* ui = UiSystem::Find();
    // Keys typed into a text input are its own, and so is the Enter that ends the edit.
    const bool editing = ui && ui->FocusedInput();
    const bool justEdited = editing_;
    editing_ = editing;
    if (editing) return;
    // A key pressed for a new binding is the binding, not a move.
    if (Bindings::Capturing()) return;
    if (modalOnly && !ModalPanel::AnyShown()) {
        Focus(nullptr);
        return;
    }

    bool navigationKey = false;
    for (Key k : {Key::Tab, Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Space})
        navigationKey = navigationKey || Input::GetKeyDown(k);
    const auto pad = [](GamepadButton b) { return Input::GetGamepadButtonDown(b); };
    const bool padUp = pad(GamepadButton::DpadUp), padDown = pad(GamepadButton::DpadDown);
    const bool padLeft = pad(GamepadButton::DpadLeft), padRight = pad(GamepadButton::DpadRight);
    const bool padPress = pad(GamepadButton::A);
    navigationKey = navigationKey || padUp || padDown || padLeft || padRight || padPress;
    if (navigationKey) keyboardUsed_ = true;
    Selectable* hovered = ui ? ui->Hovered() : nullptr;
    const bool pointerCame = hovered && hovered != lastHovered_.Get();
    lastHovered_ = Ref<Selectable>(hovered);
    if (!navigationKey && !focused_.Get()) return;

    const std::vector<Selectable*> reachable = Reachable();
    if (pointerCame && std::find(reachable.begin(), reachable.end(), hovered) != reachable.end()) Focus(hovered);
    Selectable* current = focused_.Get();
    if (current && std::find(reachable.begin(), reachable.end(), current) == reachable.end()) {
        // Its panel went away: a keyboard player goes on from the first widget of the new one.
        Focus(keyboardUsed_ && !reachable.empty() ? reachable.front() : nullptr);
        current = focused_.Get();
    }

    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    const bool onSlider = current && dynamic_cast<Slider*>(current);
    if (Input::GetKeyDown(Key::Tab)) Move(shift ? -1 : 1, reachable);
    if (Input::GetKeyDown(Key::Down) || padDown) Move(1, reachable);
    if (Input::GetKeyDown(Key::Up) || padUp) Move(-1, reachable);
    if (Input::GetKeyDown(Key::Right) || padRight) onSlider ? NudgeSlider(*current, 1) : Move(1, reachable);
    if (Input::GetKeyDown(Key::Left) || padLeft) onSlider ? NudgeSlider(*current, -1) : Move(-1, reachable);
    if (!justEdited && (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space) || padPress)) {
        // The first press of a player who has not navigated yet shows the focus on the first
        // widget rather than pressing something unseen.
        if (Selectable* s = focused_.Get()) Press(*s);
        else Move(1, reachable);
    }
}

void KeyboardNavigation::OnDisable() { Focus(nullptr); }

void KeyboardNavigation::Move(int step, const std::vector<Selectable*>& reachable) {
    if (reachable.empty()) return;
    const auto at = std::find(reachable.begin(), reachable.end(), focused_.Get());
    const int count = int(reachable.size());
    int index;
    if (at == reachable.end())
        index = step > 0 ? 0 : count - 1;
    else
        index = ((int(at - reachable.begin()) + step) % count + count) % count;
    Focus(reachable[size_t(index)]);
}

void KeyboardNavigation::Focus(Selectable* s) {
    if (Selectable* old = focused_.Get()) {
        if (focusColor) old->normalColor = savedColor_;
        old->focusRing = false;
    }
    focused_ = Ref<Selectable>(s);
    if (s) {
        savedColor_ = s->normalColor;
        if (focusColor) s->normalColor = *focusColor;
        s->focusRing = true;
    }
}

void KeyboardNavigation::Press(Selectable& s) {
    if (auto* button = dynamic_cast<Button*>(&s)) {
        button->Click();
    } else if (auto* toggle = dynamic_cast<Toggle*>(&s)) {
        toggle->Click();
    } else if (auto* field = dynamic_cast<InputField*>(&s)) {
        if (UiSystem* ui = UiSystem::Find()) ui->Focus(*field);
        editing_ = true;
    }
}

void KeyboardNavigation::NudgeSlider(Selectable& s, float direction) {
    auto* slider = dynamic_cast<Slider*>(&s);
    if (!slider) return;
    const float step = (slider->maxValue - slider->minValue) * sliderStep;
    slider->SetValue(slider->Value() + direction * (slider->wholeNumbers ? std::max(1.0f, std::round(step)) : step));
}

}  // namespace vantage
