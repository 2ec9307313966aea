#pragma once
// How the cinematic bullet finds the character whose body part it was sent to, and makes it
// fall. The character classes belong to the mission, which installs the finder at start-up.
#include <functional>

namespace vantage {
class Transform;
}

class ShotVictims {
public:
    /// Given the hit body part, the fall of the character it belongs to (searched on the part
    /// and its ancestors), or an empty function when none owns it.
    using Finder = std::function<std::function<void()>(vantage::Transform& bodyPart)>;
    static void SetFinder(Finder finder);
    /// Empty when no finder is installed or no character owns the part.
    static std::function<void()> FallOf(vantage::Transform& bodyPart);
};
