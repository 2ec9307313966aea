#include "engine/render/gl/GlShaders.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderBackend.h"

namespace vantage::gl {

std::vector<uint32_t> SurfaceVariantsInUse(const QualityLevel& quality) {
    // A scene without the sun's shadows draws without them at any level.
    std::vector<uint32_t> shadowModes{0u};
    if (quality.shadows) shadowModes.push_back(uint32_t(kShadows) | (quality.softShadows ? uint32_t(kSoftShadows) : 0u));
    std::vector<uint32_t> out;
    for (uint32_t skinned : {0u, uint32_t(kSkinned)}) {
        if (quality.shadows) out.push_back(skinned | kDepthOnly);
        for (uint32_t textured : {0u, uint32_t(kTextured)}) {
            for (uint32_t shadows : shadowModes)
                for (uint32_t points : {uint32_t(kPointLights), 0u})  // the plain ones compile first
                    out.push_back(skinned | shadows | textured | points);
            if (!skinned) out.push_back(kUnlit | textured);  // skinned people are always lit
        }
    }
    return out;
}

namespace {

std::string Header(uint32_t flags) {
    std::string h = "#version 330 core\n";
    if (flags & kSkinned) h += "#define SKINNED\n";
    if (flags & kUnlit) h += "#define UNLIT\n";
    if (flags & kDepthOnly) h += "#define DEPTH_ONLY\n";
    if (flags & kShadows) h += "#define SHADOWS\n";
    if (flags & kSoftShadows) h += "#define SOFT_SHADOWS\n";
    if (flags & kTextured) h += "#define TEXTURED\n";
    if ((flags & kPointLights) && !(flags & (kUnlit | kDepthOnly)))
        h += "#define POINT_LIGHTS\n#define MAX_POINT_LIGHTS " + std::to_string(kMaxPointLights) + "\n";
    return h;
}

// Lighting is worked out per vertex (the sun is directional and most surfaces are flat, so faces
// look the same) and folded with fog into two colours: the fragment only adds the sunlit part
// where the shadow map says the sun reaches. Per pixel: rgb = T × (lit + sun × shadow) + fog,
// where T is the texture (or 1). Point lights (a muzzle flash) are small and near, so they are
// worked out per pixel, and only in the variant drawn while one shines.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef SKINNED
layout(location = 3) in vec4 aBoneIndex;
layout(location = 4) in vec4 aBoneWeight;
uniform mat4 uBones[64];
uniform vec4 uColor;
#else
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
#endif
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;

out vec4 vLit;   // rgb: colour × (ambient [+ sun when there is no shadow map]) × fog; a: alpha
#ifdef TEXTURED
out vec3 vFog;   // fog colour × (1 - fog factor); untextured surfaces have it in vLit
#endif
#ifdef SHADOWS
out vec3 vSun;   // colour × sun × fog, for the parts the shadow map lets through
out vec3 vShadowPosition;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef POINT_LIGHTS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vBase;  // colour × fog: what the point lights' light is multiplied by
#endif

void main() {
#ifdef SKINNED
    ivec4 b = clamp(ivec4(aBoneIndex + 0.5), ivec4(0), ivec4(63));
    float total = dot(aBoneWeight, vec4(1.0));
    mat4 model = total > 0.0001
        ? (uBones[b.x] * aBoneWeight.x + uBones[b.y] * aBoneWeight.y +
           uBones[b.z] * aBoneWeight.z + uBones[b.w] * aBoneWeight.w) / total
        : uBones[0];
    vec4 color = uColor;
#else
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 color = iColor;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
#ifndef DEPTH_ONLY
#ifdef UNLIT
    vLit = color;
#ifdef TEXTURED
    vFog = vec3(0.0);
#endif
#else
    // Inverse transpose keeps normals right under non-uniform scale (stretched buildings).
    vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
    float d = uFogDensity * length(world.xyz - uCameraPosition);
    float fog = exp(-d * d);
    vec3 ambient = uAmbient * (0.85 + 0.15 * n.y);
    vec3 sun = uSunColor * max(dot(n, -uSunDirection), 0.0);
#ifdef SHADOWS
    vLit = vec4(color.rgb * ambient * fog, color.a);
    vSun = color.rgb * sun * fog;
    // Looked up a little off the surface, so a surface does not shadow itself (acne).
    vec4 s = uLightViewProjection * (world + vec4(n * uShadowNormalOffset, 0.0));
    vShadowPosition = s.xyz / s.w * 0.5 + 0.5;
#else
    vLit = vec4(color.rgb * (ambient + sun) * fog, color.a);
#endif
#ifdef TEXTURED
    vFog = uFogColor * (1.0 - fog);
#else
    vLit.rgb += uFogColor * (1.0 - fog);
#endif
#ifdef POINT_LIGHTS
    vWorld = world.xyz;
    vNormal = n;
    vBase = color.rgb * fog;
#endif
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
#endif
}
)";

const char* kSurfaceFragment = R"(
out vec4 fragColor;
#ifdef DEPTH_ONLY
void main() { fragColor = vec4(1.0); }
#else
in vec4 vLit;
#ifdef TEXTURED
in vec3 vFog;
#endif
#ifdef SHADOWS
in vec3 vSun;
in vec3 vShadowPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef POINT_LIGHTS
in vec3 vWorld;
in vec3 vNormal;
in vec3 vBase;
uniform int uPointLightCount;
uniform vec4 uPointLights[MAX_POINT_LIGHTS];   // xyz: position; w: range
uniform vec3 uPointColors[MAX_POINT_LIGHTS];
#endif

void main() {
    vec3 rgb = vLit.rgb;
#ifdef POINT_LIGHTS
    {
        vec3 n = normalize(vNormal);
        vec3 sum = vec3(0.0);
        for (int i = 0; i < uPointLightCount; ++i) {
            vec3 l = uPointLights[i].xyz - vWorld;
            float d = length(l);
            float x = min(d / uPointLights[i].w, 1.0);
            float f = 1.0 - x * x;
            sum += uPointColors[i] * (f * f * max(dot(n, l / max(d, 1e-4)), 0.0));
        }
        rgb += vBase * sum;
    }
#endif
#ifdef SHADOWS
    // Beyond the map the border (depth 1) and the clamped reference leave the sun on.
    vec3 p = vec3(vShadowPosition.xy, min(vShadowPosition.z - 0.0006, 1.0));
    {
#ifdef SOFT_SHADOWS
        float t = uShadowTexel * 0.75;
        float lit = 0.5 * (texture(uShadowMap, p + vec3(-t, -t, 0.0)) + texture(uShadowMap, p + vec3(t, t, 0.0)));
#else
        float lit = texture(uShadowMap, p);
#endif
        rgb += vSun * lit;
    }
#endif
#ifdef TEXTURED
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(t.rgb * rgb + vFog, t.a * vLit.a);
#else
    fragColor = vec4(rgb, vLit.a);
#endif
}
#endif
)";

// A dome around the camera whose colours are worked out per vertex: the gradient costs nothing
// per pixel. Drawn last on the far plane, so only where nothing else was drawn.
const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uFog;
uniform vec3 uFogColor;
out vec3 vColor;
void main() {
    vec3 dir = normalize(aPosition);
    float y = dir.y;
    vec3 sky = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uGround, pow(-y, 0.35));
    sky += uSunColor * (pow(max(dot(dir, -uSunDirection), 0.0), 12.0) * 0.15);
    vColor = mix(sky, uFogColor, uFog * (1.0 - smoothstep(0.0, 0.3, abs(y))));
    vec4 p = uViewProjection * vec4(uCameraPosition + dir * 10.0, 1.0);
    gl_Position = p.xyww;  // depth 1: the far plane
}
)";

const char* kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

const char* kPresentVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kPresentFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec2 uScale;  // picture pixels per window pixel
#ifdef DISTORTED
uniform vec2 uPictureSize;
#endif
#ifdef MULTISAMPLED
uniform sampler2DMS uPicture;
uniform int uSamples;
#ifdef DISTORTED
uniform sampler2DMS uOffsets;
#endif
void main() {
    ivec2 c = ivec2(gl_FragCoord.xy * uScale);
#ifdef DISTORTED
    vec2 o = vec2(0.0);
    for (int i = 0; i < uSamples; ++i) o += texelFetch(uOffsets, c, i).xy;
    o *= 0.5 * uPictureSize / float(uSamples);  // clip units to picture pixels
    c = clamp(c + ivec2(round(o)), ivec2(0), ivec2(uPictureSize) - 1);
#endif
    vec4 sum = vec4(0.0);
    for (int i = 0; i < uSamples; ++i) sum += texelFetch(uPicture, c, i);
    fragColor = sum / float(uSamples);
}
#else
// The nearest texel (the copy binds a nearest sampler): the low quality level's upscale, where
// filtering would cost more than the smaller picture saves. A software renderer does a plain
// lookup at the interpolated coordinates in about two thirds of the time of a fetch at computed
// ones.
uniform sampler2D uPicture;
#ifdef DISTORTED
uniform sampler2D uOffsets;
void main() {
    ivec2 c = ivec2(gl_FragCoord.xy * uScale);
    vec2 at = vec2(c) + 0.5 + texelFetch(uOffsets, c, 0).xy * 0.5 * uPictureSize;
    // Filtered where it is moved, so the bend is smooth; an unmoved pixel is its own texel.
    fragColor = texture(uPicture, clamp(at, vec2(0.5), uPictureSize - 0.5) / uPictureSize);
}
#else
void main() { fragColor = texture(uPicture, vUv); }
#endif
#endif
)";

// Edge smoothing after the picture is drawn, cut down from FXAA for a software renderer, which
// pays for every lookup at every pixel (it runs both sides of a branch) and about twice as much
// for a filtered one as for a plain texel: the pixel and its four neighbours, read as they are.
// Where their contrast is low (FXAA's test) the pixel is kept exactly as drawn; on an edge it is
// averaged with the pair of neighbours lying along the edge (each pair weighted by how much the
// picture changes across the other), so a stair of pixels along a slanted edge becomes a ramp
// while detail across the edge stays sharp. Five plain lookups a pixel: less than half the cost
// of four filtered ones.
const char* kEdgeSmoothFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uPicture;
uniform vec2 uScale;  // picture pixels per window pixel
#ifdef DISTORTED
uniform sampler2D uOffsets;
uniform vec2 uPictureSize;
#endif
const float kEdgeThreshold = 0.125;    // contrast, relative to the brightest, that counts as an edge
const float kEdgeThresholdMin = 0.05;  // and at least this much: dark areas keep their detail
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
#ifdef DISTORTED
    // Smoothed where the distortion moves the pixel to, as the plain copy would fetch it.
    ivec2 c = ivec2(gl_FragCoord.xy * uScale);
    vec2 at = vec2(c) + texelFetch(uOffsets, c, 0).xy * 0.5 * uPictureSize;
    c = clamp(ivec2(round(at)), ivec2(0), ivec2(uPictureSize) - 1);
#else
    ivec2 c = ivec2(gl_FragCoord.xy * uScale);
#endif
    vec4 m = texelFetch(uPicture, c, 0);
    vec3 n = texelFetchOffset(uPicture, c, 0, ivec2(0, 1)).rgb;
    vec3 s = texelFetchOffset(uPicture, c, 0, ivec2(0, -1)).rgb;
    vec3 e = texelFetchOffset(uPicture, c, 0, ivec2(1, 0)).rgb;
    vec3 w = texelFetchOffset(uPicture, c, 0, ivec2(-1, 0)).rgb;
    float ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w), lm = Luma(m.rgb);
    float lumaMax = max(max(max(ln, ls), max(le, lw)), lm);
    float lumaMin = min(min(min(ln, ls), min(le, lw)), lm);
    bool plain = lumaMax - lumaMin < max(kEdgeThresholdMin, lumaMax * kEdgeThreshold);

    // How much the picture changes left to right and bottom to top around the pixel: a
    // horizontal edge changes up the picture, and is blended with the pixels beside it.
    vec2 across = vec2(abs(le - lw) + abs(le + lw - 2.0 * lm), abs(ln - ls) + abs(ln + ls - 2.0 * lm));
    across /= max(across.x + across.y, 1e-6);
    vec3 smoothed = (m.rgb + across.y * (e + w) + across.x * (n + s)) * (1.0 / 3.0);
    fragColor = vec4(plain ? m.rgb : smoothed, m.a);
}
)";

const char* kDistortionVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uReach;  // world units at a full offset
out vec2 vUv;
out vec2 vAlongX;  // clip units the picture moves for a full offset along the object's +X
out vec2 vAlongY;
out float vAmount;

vec2 OnScreen(vec3 axis) {
    vec2 a = (uView * vec4(axis, 0.0)).xy;
    float l = length(a);
    return l > 1e-5 ? a / l : vec2(0.0);
}

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uProjection * (uView * (model * vec4(aPosition, 1.0)));
    vec2 perUnit = vec2(uProjection[0][0], uProjection[1][1]) * uReach / max(gl_Position.w, 0.001);
    vAlongX = OnScreen(model[0].xyz) * perUnit;
    vAlongY = OnScreen(model[1].xyz) * perUnit;
    vAmount = iColor.a;
    vUv = aUv;
}
)";

const char* kDistortionFragment = R"(
in vec2 vUv;
in vec2 vAlongX;
in vec2 vAlongY;
in float vAmount;
uniform sampler2D uTexture;
out vec4 offset;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec2 d = (t.rg * 2.0 - 1.0) * (t.a * vAmount);
    offset = vec4(d.x * vAlongX + d.y * vAlongY, 0.0, 0.0);
}
)";

}  // namespace

std::string PresentVertexSource() { return Header(0) + kPresentVertex; }
std::string PresentFragmentSource(bool multisampled, bool distorted) {
    return Header(0) + (multisampled ? "#define MULTISAMPLED\n" : "") + (distorted ? "#define DISTORTED\n" : "") +
           kPresentFragment;
}
std::string EdgeSmoothFragmentSource(bool distorted) {
    return Header(0) + (distorted ? "#define DISTORTED\n" : "") + kEdgeSmoothFragment;
}
std::string DistortionVertexSource() { return Header(0) + kDistortionVertex; }
std::string DistortionFragmentSource() { return Header(0) + kDistortionFragment; }
std::string SurfaceVertexSource(uint32_t flags) { return Header(flags) + kSurfaceVertex; }
std::string SurfaceFragmentSource(uint32_t flags) { return Header(flags) + kSurfaceFragment; }
std::string SkyVertexSource() { return Header(0) + kSkyVertex; }
std::string SkyFragmentSource() { return Header(0) + kSkyFragment; }

}  // namespace vantage::gl
