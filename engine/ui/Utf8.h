#pragma once
// Just enough UTF-8 for labels and text input.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantage::utf8 {

/// Length of the valid UTF-8 sequence starting at s[i], or 0 when none starts there (overlong
/// forms, surrogates and values past U+10FFFF are refused).
size_t SequenceLength(std::string_view s, size_t i);
/// Characters in `s`; each invalid byte counts as one.
size_t Count(std::string_view s);
/// `s` without invalid bytes and without control characters.
std::string Clean(std::string_view s);
/// Where the last character of `s` starts (0 for an empty string).
size_t LastCharacterStart(std::string_view s);

}  // namespace vantage::utf8
