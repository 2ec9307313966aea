/*
 * Parses arbitrary bytes as JSON and hands the same document to both the clip reader and the
 * controller reader. Input that isn't JSON ends early, and a rejected document is a normal result.
 */
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTargets.h"

namespace vantage::fuzz {

int Animation(const uint8_t* data, size_t size) {
    Log::SetEchoToStderr(false);
    nlohmann::json j;
    std::string error;
    if (!JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size), j, error)) return 0;
    // A clip, and a controller whose states name the game's own clips.
    if (auto clip = AnimationClip::FromJson(j, "anim/clips/Fuzz.json", error)) {
        // Samples the start, middle and end, a time before the start and one far past the end.
        for (float t : {0.0f, clip->length * 0.5f, clip->length, -1.0f, 1e6f}) (void)clip->LocalTime(t);
    }
    (void)AnimatorController::FromJson(j, "anim/controllers/Fuzz.json", error);
    Log::Clear();
    return 0;
}

}  // namespace vantage::fuzz
