/*
 * Edits text only at its end and only while focused and usable, working in whole UTF-8 characters
 * and raising the change event after each edit.
 */
#include "engine/ui/InputField.h"

#include <cstdint>

#include "engine/ui/Utf8.h"

namespace vantage {

bool InputField::Focus(std::string* whyNot) {
    std::string reason = WhyNotUsable();
    if (!reason.empty()) {
        if (whyNot) *whyNot = std::move(reason);
        return false;
    }
    focused_ = true;
    return true;
}

bool InputField::Type(std::string_view typed) {
    if (!focused_ || !IsUsable()) return false;
    const std::string clean = utf8::Clean(typed);
    const size_t have = utf8::Count(text);
    size_t room = SIZE_MAX;
    // Text already over the limit leaves no room, rather than wrapping round the unsigned
    // subtraction. With a limit of 5 and 3 characters present, 2 more fit.
    if (characterLimit > 0) room = have >= size_t(characterLimit) ? 0 : size_t(characterLimit) - have;
    size_t end = 0;
    for (; end < clean.size() && room > 0; --room) end += utf8::SequenceLength(clean, end);
    if (end == 0) return false;
    text.append(clean, 0, end);
    onValueChanged.Invoke(text);
    return true;
}

void InputField::Backspace() {
    if (!focused_ || !IsUsable() || text.empty()) return;
    text.erase(utf8::LastCharacterStart(text));
    onValueChanged.Invoke(text);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls EndEdit again does not raise it twice.
    focused_ = false;
    onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

}  // namespace vantage
