#pragma once
// The people of a mission layout as a content check needs them: the enemies a shot can kill and
// every place one can be shot at. The sniper's characters answer it; another mode's check asks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vantage {
class GameObject;
}

struct LayoutCensus {
    struct Target {
        std::string path;
        /// Where it stands and every point of its path (world positions).
        std::vector<vantage::Vec3> places;
    };
    std::vector<Target> killable;

    /// Takes a census of the characters under a layout's root; empty until the characters register.
    static std::function<LayoutCensus(const vantage::GameObject& root)>& Finder() {
        static std::function<LayoutCensus(const vantage::GameObject&)> finder;
        return finder;
    }
};
