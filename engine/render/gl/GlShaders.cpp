#include "engine/render/gl/GlShaders.h"

namespace vantage::gl {

namespace {

std::string Header(uint32_t flags) {
    std::string h = "#version 330 core\n";
    if (flags & kSkinned) h += "#define SKINNED\n";
    if (flags & kUnlit) h += "#define UNLIT\n";
    if (flags & kDepthOnly) h += "#define DEPTH_ONLY\n";
    if (flags & kShadows) h += "#define SHADOWS\n";
    if (flags & kSoftShadows) h += "#define SOFT_SHADOWS\n";
    return h;
}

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
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;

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
    vWorldPosition = world.xyz;
    // Inverse transpose keeps normals right under non-uniform scale (stretched buildings).
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = aUv;
    vColor = color;
    // Looked up a little off the surface, so a surface does not shadow itself (acne).
    vShadowPosition = uLightViewProjection * (world + vec4(normalize(vNormal) * uShadowNormalOffset, 0.0));
}
)";

const char* kSurfaceFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;
out vec4 fragColor;

#ifdef DEPTH_ONLY
void main() { fragColor = vec4(1.0); }
#else
uniform sampler2D uTexture;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;

float SunVisibility(float slope) {
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    p.z -= 0.0005 + 0.001 * slope;
#ifdef SOFT_SHADOWS
    float t = uShadowTexel;
    return 0.25 * (texture(uShadowMap, p + vec3(-t, -t, 0.0)) + texture(uShadowMap, p + vec3(t, -t, 0.0)) +
                   texture(uShadowMap, p + vec3(-t, t, 0.0)) + texture(uShadowMap, p + vec3(t, t, 0.0)));
#else
    return texture(uShadowMap, p);
#endif
}
#endif

void main() {
    vec4 base = texture(uTexture, vUv) * vColor;
#ifdef UNLIT
    fragColor = base;
#else
    vec3 n = normalize(vNormal);
    float facing = dot(n, -uSunDirection);
    float light = max(facing, 0.0);
#ifdef SHADOWS
    if (light > 0.0) light *= SunVisibility(1.0 - facing);
#endif
    vec3 ambient = uAmbient * (0.85 + 0.15 * n.y);
    vec3 lit = base.rgb * (ambient + uSunColor * light);
    float d = uFogDensity * length(vWorldPosition - uCameraPosition);
    lit = mix(uFogColor, lit, exp(-d * d));
    fragColor = vec4(lit, base.a);
#endif
}
#endif
)";

const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only where nothing was drawn
}
)";

const char* kSkyFragment = R"(
in vec4 vFar;
out vec4 fragColor;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uFog;
uniform vec3 uFogColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - uCameraPosition);
    float y = dir.y;
    vec3 sky = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uGround, pow(-y, 0.35));
    float sun = max(dot(dir, -uSunDirection), 0.0);
    sky += uSunColor * (pow(sun, 600.0) * 2.0 + pow(sun, 12.0) * 0.15);
    sky = mix(sky, uFogColor, uFog * (1.0 - smoothstep(0.0, 0.3, abs(y))));
    fragColor = vec4(sky, 1.0);
}
)";

}  // namespace

std::string SurfaceVertexSource(uint32_t flags) { return Header(flags) + kSurfaceVertex; }
std::string SurfaceFragmentSource(uint32_t flags) { return Header(flags) + kSurfaceFragment; }
std::string SkyVertexSource() { return Header(0) + kSkyVertex; }
std::string SkyFragmentSource() { return Header(0) + kSkyFragment; }

}  // namespace vantage::gl
