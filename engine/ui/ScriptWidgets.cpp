/*
 * Carries out scripted clicks, slider moves and typing through the widgets' own methods, so that
 * their events are raised as well. The acting functions look for the component on the given object
 * itself and return false with a reason in whyNot when they refuse.
 */
#include "engine/ui/ScriptWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace vantage {
namespace {

// Goes through the UiSystem when there is one, because TypeText afterwards asks it which field has
// the focus.
bool StartEdit(InputField& field, std::string& whyNot) {
    if (UiSystem* ui = UiSystem::Find()) return ui->Focus(field, &whyNot);
    return field.Focus(&whyNot);
}

}  // namespace

bool ClickWidget(GameObject& object, std::string& whyNot) {
    if (object.IsDestroying()) {
        whyNot = "\"" + object.Path() + "\" is being destroyed";
        return false;
    }
    // The first match wins: an object with both a Button and a Toggle only gets the button's
    // click.
    if (auto* b = object.GetComponent<Button>()) return b->Click(&whyNot);
    if (auto* t = object.GetComponent<Toggle>()) return t->Click(&whyNot);
    if (auto* f = object.GetComponent<InputField>()) return StartEdit(*f, whyNot);
    whyNot = "\"" + object.Path() + "\" has no Button, Toggle or InputField";
    return false;
}

bool SetSlider(GameObject& object, float value, std::string& whyNot) {
    auto* s = object.GetComponent<Slider>();
    if (!s) {
        whyNot = "\"" + object.Path() + "\" has no Slider";
        return false;
    }
    whyNot = s->WhyNotUsable();
    if (!whyNot.empty()) return false;
    // Only NaN differs from itself. SetValue would drop it silently and the script would be told
    // the step succeeded.
    if (value != value) {
        whyNot = "the slider value is not a number";
        return false;
    }
    s->SetValue(value);
    return true;
}

bool TypeText(GameObject& object, const std::string& text, std::string& whyNot) {
    auto* f = object.GetComponent<InputField>();
    if (!f) {
        whyNot = "\"" + object.Path() + "\" has no InputField";
        return false;
    }
    if (!StartEdit(*f, whyNot)) return false;
    f->text.clear();
    f->Type(text);
    // A field the UiSystem has in focus is ended through its Enter key handling; otherwise the
    // edit is ended on the field directly.
    if (UiSystem* ui = UiSystem::Find(); ui && ui->FocusedInput() == f) ui->KeyEnter();
    else f->EndEdit();
    return true;
}

bool WidgetDrawn(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return object.ActiveInHierarchy() && canvas && canvas->IsActiveAndEnabled();
}

}  // namespace vantage
