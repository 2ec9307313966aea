/*
 * Validates UTF-8 one sequence at a time. Count and Clean walk a string with SequenceLength and
 * step one byte over anything invalid, so they always reach the end. LastCharacterStart walks
 * backwards instead and does not validate.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace vantage::utf8 {

size_t SequenceLength(std::string_view s, size_t i) {
    if (i >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    uint32_t cp = 0;
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point that needs n bytes, indexed by n. The bytes C0 AF decode to 0x2F,
    // below the 0x80 of two bytes, so they are refused.
    static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

size_t Count(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const size_t n = SequenceLength(s, i);
        i += n ? n : 1;
    }
    return count;
}

std::string Clean(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        const auto b = static_cast<unsigned char>(s[i]);
        // Tabs and line breaks are dropped too.
        if (!(n == 1 && (b < 0x20 || b == 0x7F))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

size_t LastCharacterStart(std::string_view s) {
    if (s.empty()) return 0;
    // Steps back over at most three continuation bytes, the most a valid character has.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
    return i;
}

}  // namespace vantage::utf8
