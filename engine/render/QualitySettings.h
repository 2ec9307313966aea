#pragma once
// The three graphics quality levels. A change applies from the next frame drawn.
//   0 Low     render scale 0.75, no shadows, no MSAA, textures filtered within one mip level
//   1 Medium  render scale 1, hard shadows (1024² map, 50 units, the nearest texel's answer)
//   2 High    render scale 1, shadows (2048² map, 80 units, filtered soft edges), MSAA 4×; on a
//             software renderer the edges are smoothed by a post pass instead (AntiAliasing.h)
//             and the shadows' edges by one filtered lookup instead of two
#include <string>
#include <vector>

namespace vantage {

struct QualityLevel {
    std::string name;
    float renderScale = 1;
    bool shadows = false;
    int shadowResolution = 0;    // texels per side
    float shadowDistance = 0;    // world units from the camera that receive shadows
    bool softShadows = false;    // four-tap filtering
    int msaaSamples = 1;
    /// Textures blend the two nearest mip levels (trilinear); off, the nearer level alone is
    /// filtered, which a software renderer does in about half the time.
    bool blendMipLevels = true;
};

class QualitySettings {
public:
    static constexpr int kStartupLevel = 1;

    static int GetQualityLevel();
    /// Levels outside 0..2 are clamped, with a warning.
    static void SetQualityLevel(int level);
    static const QualityLevel& Current();
    static const std::vector<QualityLevel>& Levels();
    static std::vector<std::string> Names();
};

}  // namespace vantage
