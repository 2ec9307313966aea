#pragma once
// A one-line text input. A click focuses it; typed characters are added at the end (control
// characters and broken UTF-8 are dropped, `characterLimit` counts characters, 0 = no limit);
// Enter, a click elsewhere, or EndEdit ends the edit and raises `onEndEdit` with the text.
// It draws its own text (or the placeholder while empty) over the Graphic on its object.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace vantage {

class InputField : public Selectable {
public:
    std::string text;
    int characterLimit = 0;
    std::string placeholder;
    float fontSize = 32;
    Color textColor{0.1f, 0.1f, 0.1f, 1};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    TextAlignment alignment = TextAlignment::MiddleLeft;
    UiEvent<std::string> onEndEdit;
    UiEvent<std::string> onValueChanged;

    bool IsFocused() const { return focused_; }
    /// Starts an edit. Refused (false, with the reason) unless the field is usable.
    bool Focus(std::string* whyNot = nullptr);
    /// Adds typed text at the end while focused; returns false when nothing could be added.
    bool Type(std::string_view typed);
    /// Removes the last character while focused.
    void Backspace();
    /// Ends a running edit: leaves focus and raises onEndEdit. Nothing happens when not focused.
    void EndEdit();

    /// Losing the hierarchy ends focus without an event.
    void OnDisable() override;

private:
    bool focused_ = false;
};

}  // namespace vantage
