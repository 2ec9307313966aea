/*
 * Bounds nesting with a flat scan before handing text to nlohmann::json, and turns a parse failure
 * into an error string. The scan must come first because it uses no recursion, so overly deep
 * input is refused before a tree is built. Optional text fields are read so that an absent key and
 * a wrongly typed one stay distinct.
 */
#include "engine/core/JsonText.h"

namespace vantage {

int JsonText::NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // Stops at the first bracket past the limit: "[[[[" with limit 2 returns 3.
                if (++depth > deepest && (deepest = depth) > limit) return deepest;
                break;
            case ']':
            case '}':
                // Stray closers must not drive the depth negative and hide later openers.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

bool JsonText::Parse(std::string_view text, nlohmann::json& out, std::string& error, int maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    out = nlohmann::json::parse(text, nullptr, false);
    if (!out.is_discarded()) return true;
    // Parse again with exceptions only to learn the place of the fault; every kind of refusal
    // (syntax, a number like 1e999 out of range) is caught here.
    try {
        const nlohmann::json unreachable = nlohmann::json::parse(text);  // throws
        (void)unreachable;
        error = "malformed JSON";
    } catch (const nlohmann::json::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
    }
    // Replaces the discarded value left by the first parse.
    out = nullptr;
    return false;
}

bool JsonText::ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    const auto it = j.find(key);
    // find also yields end() when j is not an object, so that counts as absent.
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace vantage
