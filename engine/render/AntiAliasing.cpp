/*
 * Picks the smoothing method from the requested sample count and from whether the GL renderer
 * string names a CPU renderer. The string is matched by lower-cased substring, so letter case and
 * surrounding text don't matter.
 */
#include "engine/render/AntiAliasing.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vantage {

bool IsSoftwareRenderer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Taking the character as unsigned matters, because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // zink over lavapipe reports "zink (llvmpipe ...)"; Mesa's old swrast is "Software Rasterizer".
    for (const char* name : {"llvmpipe", "softpipe", "lavapipe", "software rasterizer", "swr "})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

AntiAliasing ChooseAntiAliasing(int msaaSamples, bool softwareRenderer) {
    if (msaaSamples <= 1) return AntiAliasing::None;
    return softwareRenderer ? AntiAliasing::PostProcess : AntiAliasing::Multisample;
}

const char* AntiAliasingName(AntiAliasing a) {
    switch (a) {
        case AntiAliasing::None: return "none";
        case AntiAliasing::Multisample: return "multisampling";
        case AntiAliasing::PostProcess: return "post-process edge smoothing";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace vantage
