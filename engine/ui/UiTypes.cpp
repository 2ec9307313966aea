/*
 * Tells the TypeRegistry which widget components exist and binds each scene-file field name to a
 * data member. Fields inherited from Graphic and Selectable go through two shared helpers, so the
 * widgets built on them list the same names. The methods of PanelToggle are also registered with
 * Invocables, by type and method name. The quoted names are separate from the C++ ones and need
 * not match them.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Invocables.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/HiddenUnderPanels.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/PanelToggle.h"
#include "engine/ui/ShownOnTouch.h"

#include "engine/core/FieldCodec.h"
#include "engine/ui/UiEventCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace vantage {
namespace {

// A base-class member as a member of T, which the builder's deduction needs.
template <typename T, typename M, typename B>
M T::*As(M B::*member) {
    // The type of &Text::color is a pointer to a member of Graphic, so T would be deduced as both
    // Text and Graphic. The caller gives T; M and B are deduced from the argument. The cast from
    // base to derived is one the language also makes implicitly.
    return static_cast<M T::*>(member);
}

// Adds the Graphic members to a widget's builder and returns that builder, so the widget's own
// fields can be chained after them. The parameter is a non-const reference, which is why the
// callers put the builder in a named variable first.
template <typename T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>& b) {
    return b.Field("color", As<T>(&Graphic::color)).Field("raycastTarget", As<T>(&Graphic::raycastTarget));
}

// Does the same for the Selectable members. Button, Slider, InputField and Toggle all pass through
// here, so a field added or renamed in this chain changes in all four.
template <typename T>
TypeBuilder<T>& SelectableFields(TypeBuilder<T>& b) {
    return b.Field("interactable", As<T>(&Selectable::interactable))
        .Field("targetGraphic", As<T>(&Selectable::targetGraphic))
        .Field("normalColor", As<T>(&Selectable::normalColor))
        .Field("highlightedColor", As<T>(&Selectable::highlightedColor))
        .Field("pressedColor", As<T>(&Selectable::pressedColor))
        .Field("disabledColor", As<T>(&Selectable::disabledColor));
}

}  // namespace

void RegisterUiTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // Registered without fields, so a scene can say no more than that the component is there.
    r.Add<UserScaled>("UserScaled");
    r.Add<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("keepClearOfTopInset", &Canvas::keepClearOfTopInset)
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldUnitsPerPixel", &Canvas::worldUnitsPerPixel)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("depthLift", &Canvas::depthLift);
    r.Add<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("anchoredPosition", &UiRect::anchoredPosition)
        .Field("sizeDelta", &UiRect::sizeDelta);

    auto text = r.Add<Text>("Text");
    GraphicFields(text)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap)
        .Field("ellipsis", &Text::ellipsis)
        .Field("lineSpacing", &Text::lineSpacing);

    // The registered name differs from the class name: scene files say Image, the code says
    // UiImage.
    auto image = r.Add<UiImage>("Image");
    GraphicFields(image)
        .Field("sprite", &UiImage::sprite)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("ringWidth", &UiImage::ringWidth)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("cornerRadius", &UiImage::cornerRadius);

    // Everything but the click event comes from the Selectable fields.
    auto button = r.Add<Button>("Button");
    SelectableFields(button).Field("onClick", &Button::onClick);

    // The value field is bound straight to the member value_, so it does not pass through a setter
    // of Slider. Naming that member here also requires it to be accessible to this function. The
    // isOn field of Toggle is bound the same way.
    auto slider = r.Add<Slider>("Slider");
    SelectableFields(slider)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("fillImage", &Slider::fillImage)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged);

    // The text, its placeholder and their colours are fields of the input itself; GraphicFields is
    // not used, since they do not come from Graphic.
    auto input = r.Add<InputField>("InputField");
    SelectableFields(input)
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("placeholder", &InputField::placeholder)
        .Field("fontSize", &InputField::fontSize)
        .Field("textColor", &InputField::textColor)
        .Field("placeholderColor", &InputField::placeholderColor)
        .Field("alignment", &InputField::alignment)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onValueChanged", &InputField::onValueChanged);

    r.Add<PanelToggle>("PanelToggle").Field("targets", &PanelToggle::targets);
    // This type and the next two have no fields to set; their presence on an object is the whole
    // setting.
    r.Add<ModalPanel>("ModalPanel");
    r.Add<HiddenUnderPanels>("HiddenUnderPanels");
    r.Add<ShownOnTouch>("ShownOnTouch");
    r.Add<KeyboardNavigation>("KeyboardNavigation")
        .Field("focusColor", &KeyboardNavigation::focusColor)
        .Field("sliderStep", &KeyboardNavigation::sliderStep)
        .Field("modalOnly", &KeyboardNavigation::modalOnly);
    // The first string repeats the name given to Add above and the second names the method, so a
    // rename of the component has to be made in both places.
    Invocables::Register<PanelToggle>("PanelToggle", "Toggle", &PanelToggle::Toggle);
    Invocables::Register<PanelToggle>("PanelToggle", "Show", &PanelToggle::Show);
    Invocables::Register<PanelToggle>("PanelToggle", "Hide", &PanelToggle::Hide);
    // The graphic field is Toggle's own and is separate from targetGraphic, which SelectableFields
    // adds.
    auto toggle = r.Add<Toggle>("Toggle");
    SelectableFields(toggle)
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace vantage
