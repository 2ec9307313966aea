/*
 * Keeps one program-wide list of distortion sources in the order they registered. It holds plain
 * pointers and owns none, so a source must deregister before it is destroyed.
 */
#include "engine/render/effects/Distortion.h"

#include <algorithm>

namespace vantage {

namespace {
// Built on first use, so it is ready however early a source registers.
std::vector<DistortionSource*>& Sources() {
    static std::vector<DistortionSource*> sources;
    return sources;
}
}  // namespace

void DistortionRegistry::Register(DistortionSource* source) { Sources().push_back(source); }

void DistortionRegistry::Deregister(DistortionSource* source) {
    auto& sources = Sources();
    auto it = std::find(sources.begin(), sources.end(), source);
    if (it != sources.end()) sources.erase(it);
}

const std::vector<DistortionSource*>& DistortionRegistry::Registered() { return Sources(); }

}  // namespace vantage
