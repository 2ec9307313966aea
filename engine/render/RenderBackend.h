#pragma once
// The contract between the render system and what draws. The system culls, sorts and batches
// the scene into ViewData (the same on every backend); a backend turns that into pictures. The
// GL backend draws through OpenGL 3.3 into a window; the null backend draws nothing and keeps
// the size, so headless runs cull and see exactly as a windowed run does.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScreenInsets.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace vantage {

class Mesh;
class Window;

/// One drawn copy of a mesh: where, and in which colour (material colour, linear 0..1).
struct InstanceData {
    Mat4 model{1};
    Vec4 color{1};
};

/// Instances [firstInstance, firstInstance + instanceCount) of one sub-mesh with one texture.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Texture* texture = nullptr;  // never null: untextured batches use Texture::White()
    bool unlit = false;
    bool transparent = false;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    bool additive = false;  // added to the picture (light) instead of blended over it
    bool twoSided = false;  // particles: a sprite turned along its flight may show either face
};

/// A skinned sub-mesh with bones [firstBone, firstBone + boneCount) of the view's palette.
struct SkinnedDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Texture* texture = nullptr;
    Vec4 color{1};
    bool transparent = false;
    uint32_t firstBone = 0;
    uint32_t boneCount = 0;
};

/// The draws of one pass: instanced batches (opaque ones first, sorted by mesh and texture;
/// then transparent ones, far to near) and skinned draws.
struct DrawList {
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    std::vector<SkinnedDraw> skinned;
    std::vector<Mat4> bonePalette;
    void Clear() {
        instances.clear();
        batches.clear();
        skinned.clear();
        bonePalette.clear();
    }
};

struct SunLight {
    bool present = false;
    Vec3 direction{0, -1, 0};  // the way the light travels
    Vec3 color{0};             // colour × intensity
    bool shadows = false;      // this view draws a shadow map
    Mat4 lightViewProjection{1};
    int shadowResolution = 0;
    bool softShadows = false;
};

/// The most point lights one view lights its surfaces with (the nearest ones).
inline constexpr int kMaxPointLights = 4;

struct PointLightData {
    Vec3 position{0};
    float range = 1;   // world units; no light beyond
    Vec3 color{0};     // colour × intensity at the light
};

/// Everything one camera draws.
struct ViewData {
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    CameraClear clear = CameraClear::Sky;
    Color background;
    Environment environment;
    SunLight sun;
    std::array<PointLightData, kMaxPointLights> pointLights{};
    int pointLightCount = 0;  // 0: surfaces are lit by the sun alone
    DrawList scene;    // culled against the camera
    // The shadow casters in the sun's shadow volume (empty without shadows): those that moved in
    // the last frames, drawn each time, and the still ones, whose shadow the backend may keep.
    DrawList casters;
    DrawList stillCasters;
    // The registered distortion sources this camera sees, in the order they registered, drawn
    // into the offsets that bend the finished frame (see effects/Distortion.h).
    DrawList distortion;
    const Camera* camera = nullptr;  // the camera this view is drawn for
};

struct FrameStats {
    int views = 0;
    int batches = 0;
    int instances = 0;
    int skinned = 0;
    int shadowBatches = 0;
    int culled = 0;
    int particles = 0;  // drawn, in every view
    int decals = 0;
    int pointLights = 0;  // lighting the views, in every view
    int distortions = 0;  // distortion sources drawn, in every view
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    /// False for the null backend: nothing is drawn and there is no GL context.
    virtual bool Draws() const = 0;
    /// Pixels of the picture (the window's drawable size, or the headless size).
    virtual void DrawableSize(int& width, int& height) const = 0;
    /// `distortion`: some distortion source is registered, so the frame may be bent (the scene
    /// then goes through an offscreen picture even where it would not).
    virtual void BeginFrame(const QualityLevel& quality, bool distortion) = 0;
    virtual void DrawView(const ViewData& view) = 0;
    /// After DrawView: binds that view's picture with its depth for layers drawn in the world by
    /// others (world-space widgets), depth-tested against the scene but not written, blended.
    /// `width` and `height` get the picture's pixels. False when there is nothing to draw into.
    virtual bool BeginSceneLayers(int& width, int& height) = 0;
    /// Ends the 3D part: the full-size picture is bound for overlays (widgets, ads).
    virtual void EndScene() = 0;
    /// For the frame begun: how far in from the window's edges the overlays hide the 3D picture
    /// (a scope's black bars hide almost half of it), so it may be left undrawn there. Call
    /// after BeginFrame.
    virtual void SkipCovered(const ScreenInsets&) {}
    /// Shows the frame (swaps buffers).
    virtual void Present() = 0;
    /// A frame left undrawn since nothing on screen would change: time for work that waits for
    /// a quiet moment.
    virtual void Idle() {}
    /// Keep a copy of each finished frame for ReadFrame (costs a read-back per frame).
    virtual void KeepLastFrame(bool keep) = 0;
    /// The last finished frame, rows top to bottom; false and `error` when there is none.
    virtual bool ReadFrame(Image& out, std::string& error) = 0;
    virtual Window* GetWindow() { return nullptr; }
};

}  // namespace vantage
