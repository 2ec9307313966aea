/*
 * Maps canvas pixels to the world, picks a canvas scale for a screen size and tracks the enabled
 * canvases. OnEnable and OnDisable maintain one shared list, which EnabledIn filters by world. The
 * user scale is a separate shared value: ScaleFor leaves it out, and UserScaled copies it to its
 * own transform on Update.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumCodec.h"
#include "engine/core/GameObject.h"

namespace vantage {
namespace {
std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> list;
    return list;
}
void Forget(Canvas* c) {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
}  // namespace

namespace {
constexpr std::pair<const char*, CanvasRenderMode> kModes[] = {{"ScreenSpace", CanvasRenderMode::ScreenSpace},
                                                               {"WorldSpace", CanvasRenderMode::WorldSpace}};
}  // namespace

std::string FieldCodec<CanvasRenderMode>::Read(const Json& j, CanvasRenderMode& out, const FieldContext&) {
    return ReadNamedEnum(j, out, kModes);
}
Json FieldCodec<CanvasRenderMode>::Write(const CanvasRenderMode& v) { return WriteNamedEnum(v, kModes); }

Vec3 Canvas::PixelToWorld(const Vec2& pixel) const {
    // The reference centre is the local origin: at 800x600 and 0.01 units per pixel, pixel (0, 0)
    // lands on local (-4, 3, 0).
    const Vec2 centred = pixel - referenceResolution * 0.5f;
    // Canvas pixels run down; seen from in front (from -Z), +X is to the right.
    const Vec3 local{centred.x * worldUnitsPerPixel, -centred.y * worldUnitsPerPixel, 0};
    return transform().TransformPoint(local);
}

// The same mapping as PixelToWorld in matrix form, so a change to one must be made in both.
Mat4 Canvas::PixelToWorldMatrix() const {
    const float u = worldUnitsPerPixel;
    Mat4 pixelToLocal(1);
    pixelToLocal[0][0] = u;
    pixelToLocal[1][1] = -u;
    pixelToLocal[3] = Vec4(-referenceResolution.x * 0.5f * u, referenceResolution.y * 0.5f * u, 0, 1);
    return transform().LocalToWorld() * pixelToLocal;
}

float Canvas::ScaleFor(float screenWidth, float screenHeight) const {
    if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    const float byWidth = screenWidth / referenceResolution.x, byHeight = screenHeight / referenceResolution.y;
    // The smaller ratio keeps the whole reference area on screen.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    const float match = math::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give logs 1 and -1,
    // hence scale 1, where a plain average gives 1.25.
    const float logW = std::log2(byWidth);
    const float logH = std::log2(byHeight);
    return std::exp2(logW + (logH - logW) * match);
}

namespace {
float userScale = 1;
}  // namespace

// NaN needs the isfinite test, since clamp would let it through.
void Canvas::SetUserScale(float scale) { userScale = std::isfinite(scale) ? std::clamp(scale, 0.5f, 2.0f) : 1.0f; }
float Canvas::UserScale() { return userScale; }


void UserScaled::Update() {
    const float s = Canvas::UserScale();
    Transform& t = transform();
    if (t.LocalScale() != Vec3(s, s, 1)) t.SetLocalScale(Vec3(s, s, 1));
}

void Canvas::EnabledIn(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : EnabledList())
        if (&c->gameObject().GetWorld() == &world) out.push_back(c);
}

void Canvas::OnEnable() {
    // Removing first prevents a double entry and puts a re-enabled canvas last.
    Forget(this);
    EnabledList().push_back(this);
}

void Canvas::OnDisable() { Forget(this); }

// The list holds raw pointers, so a canvas destroyed while still listed would dangle.
Canvas::~Canvas() { Forget(this); }

namespace {
const std::pair<const char*, ScreenMatchMode> kMatchModes[] = {
    {"Expand", ScreenMatchMode::Expand},
    {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
};
}  // namespace

std::string FieldCodec<ScreenMatchMode>::Read(const Json& j, ScreenMatchMode& out, const FieldContext&) {
    return ReadNamedEnum(j, out, kMatchModes);
}
Json FieldCodec<ScreenMatchMode>::Write(const ScreenMatchMode& v) { return WriteNamedEnum(v, kMatchModes); }

}  // namespace vantage
