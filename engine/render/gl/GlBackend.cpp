/*
 * Draws frames with OpenGL. BeginFrame chooses the picture's size and whether it goes to a
 * separate target or straight into the window; DrawView then renders one camera's shadows, opaque
 * surfaces, sky, transparent surfaces and distortion offsets; EndScene brings the picture into the
 * window and Present swaps. Instanced batches share a single instance buffer, so a list must be
 * uploaded just before it is drawn. GL state is handed from step to step, which is why most
 * methods restore what they change. When a driver refuses a target or a shader variant, drawing
 * goes on without it.
 */
#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <cstring>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/AntiAliasing.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Window.h"
#include "engine/render/effects/Distortion.h"
#include "engine/render/gl/GlShaders.h"

namespace vantage::gl {

namespace {
constexpr GLuint kInstanceAttrib = 5;  // five attributes: four model columns and the colour
}

// The object is handed out only after Init succeeds; otherwise the half-built backend is
// destroyed, the caller gets null and the reason is in `error`. Init calls GL at once, so the
// window's context has to be current by then.
std::unique_ptr<GlBackend> GlBackend::Create(std::unique_ptr<Window> window, std::string& error) {
    std::unique_ptr<GlBackend> b(new GlBackend(std::move(window)));
    if (!b->Init(error)) return nullptr;
    return b;
}

GlBackend::GlBackend(std::unique_ptr<Window> window) : window_(std::move(window)) {}

// Init can return before these names are made, hence the tests. Both surface samplers come from
// one call, so the first answers for the pair. The body runs before the members are destroyed, so
// the window is still there while GL is called.
GlBackend::~GlBackend() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (nearest_) glDeleteSamplers(1, &nearest_);
    if (surfaceSamplers_[0]) glDeleteSamplers(2, surfaceSamplers_);
}

bool GlBackend::Init(std::string& error) {
    // The chain stops at the first program that fails, leaving the later ones unbuilt.
    if (!sky_.Build(SkyVertexSource(), SkyFragmentSource(), error) ||
        !present_.Build(PresentVertexSource(), PresentFragmentSource(false), error) ||
        !presentMultisampled_.Build(PresentVertexSource(), PresentFragmentSource(true), error) ||
        !presentDistorted_.Build(PresentVertexSource(), PresentFragmentSource(false, true), error) ||
        !presentDistortedMultisampled_.Build(PresentVertexSource(), PresentFragmentSource(true, true), error) ||
        !distortion_.Build(DistortionVertexSource(), DistortionFragmentSource(), error) ||
        !edgeSmooth_.Build(PresentVertexSource(), EdgeSmoothFragmentSource(false), error) ||
        !edgeSmoothDistorted_.Build(PresentVertexSource(), EdgeSmoothFragmentSource(true), error))
        return false;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = renderer && IsSoftwareRenderer(renderer);
    if (software_)
        Log::Messagef("{} draws on the CPU: quality levels with multisampling smooth edges with a post pass instead",
                      renderer);
    // One surface variant now, so a broken driver is found at start and not mid-game; the rest
    // the quality level draws with after the first frames are shown, one a frame (BeginFrame),
    // so that no scene's first frame waits for the compiler.
    if (!Variant(0)) {
        error = variantError_;
        return false;
    }
    glGenBuffers(1, &instanceBuffer_);
    // Either the core version or the extension will do. The first flag picks the path in
    // DrawInstanced, the second the way DrawShadowMap copies the still layer.
    baseInstance_ = GLEW_VERSION_4_2 || GLEW_ARB_base_instance;
    copyImage_ = GLEW_VERSION_4_3 || GLEW_ARB_copy_image;
    // EndScene's full-window draw reads no vertex attributes, but a core profile still wants a
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao_);
    // A sampler bound to a unit overrides the filters stored in the texture, so the plain copy in
    // EndScene can read exact texels without altering the texture.
    glGenSamplers(1, &nearest_);
    glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenSamplers(2, surfaceSamplers_);
    // Index 0 takes the nearest mip level, index 1 blends between two; DrawView picks one by the
    // quality's blendMipLevels.
    for (int blend = 0; blend < 2; ++blend) {
        const GLuint s = surfaceSamplers_[blend];
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    skyDome_ = primitives::Sphere(32, 24);
    // Gives width_ and height_ real values before the first BeginFrame refreshes them.
    DrawableSize(width_, height_);
    return true;
}

// Compiles a variant the first time its flags are asked for and keeps it. A failure is kept too,
// as a null entry, so a broken variant is compiled and logged once and later calls return null
// quickly; callers must skip the draw then.
Program* GlBackend::Variant(uint32_t flags) {
    auto it = programs_.find(flags);
    if (it != programs_.end()) return it->second.get();
    auto p = std::make_unique<Program>();
    std::string error;
    if (!p->Build(SurfaceVertexSource(flags), SurfaceFragmentSource(flags), error)) {
        variantError_ = error;
        Log::Errorf("surface shader {}: {}", flags, error);
        programs_[flags] = nullptr;
        return nullptr;
    }
    // glUniform1i writes to the program in use, so it has to be made current first. The units stay
    // stored in the program: 0 is what DrawList binds surface textures to, 1 is where DrawView
    // puts the shadow map.
    p->Use();
    glUniform1i(p->Uniform("uTexture"), 0);
    glUniform1i(p->Uniform("uShadowMap"), 1);
    return (programs_[flags] = std::move(p)).get();
}

// A size of 0 is raised to 1, because ScissorUncovered and EndScene divide by it.
void GlBackend::DrawableSize(int& width, int& height) const {
    window_->DrawableSize(width, height);
    width = std::max(1, width);
    height = std::max(1, height);
}

// Framebuffer 0 is the window itself, used when the picture needs no target of its own.
GLuint GlBackend::SceneFramebuffer() const { return separateScene_ ? scene_.Framebuffer() : 0; }

// Settles the choices that hold for the whole frame, so it must run before the first DrawView: the
// scene's size, the kind of smoothing and the target. It also resets the view count, the
// distortion mark and the covered borders, which therefore have to be set again after it.
void GlBackend::BeginFrame(const QualityLevel& quality, bool distortion) {
    ++frame_;
    quality_ = quality;
    // On a software renderer soft shadows' second filtered lookup costs about a fifth of the
    // High frame's 3D pass; the one filtered lookup left still softens their edges (Medium's
    // reads the nearest texel).
    QualityLevel drawn = quality;
    if (software_) drawn.softShadows = false;
    // Each compiled variant holds memory in the driver: only the level in force is warmed up,
    // and another level's variants when the player picks it.
    if (const int mode = drawn.shadows ? (drawn.softShadows ? 2 : 1) : 0; mode != warmedShadowMode_) {
        // Modes 0, 1 and 2 stand for no, hard and soft shadows. Variants already in programs_ are
        // not queued, failed ones included, since their null entry counts as present.
        warmedShadowMode_ = mode;
        for (uint32_t flags : SurfaceVariantsInUse(drawn))
            if (!programs_.count(flags)) warmUp_.push_back(flags);
    }
    viewsThisFrame_ = 0;
    distorted_ = false;
    covered_ = {};
    DrawableSize(width_, height_);
    const float scale = std::clamp(quality.renderScale, 0.1f, 1.0f);
    // At scale 0.75 a 1920x1080 window gets a 1440x810 picture. Rounding a tiny window could give
    // 0, so each side is at least 1.
    sceneWidth_ = std::max(1, int(std::lround(float(width_) * scale)));
    sceneHeight_ = std::max(1, int(std::lround(float(height_) * scale)));
    antiAliasing_ = ChooseAntiAliasing(quality.msaaSamples, software_);
    const int samples = antiAliasing_ == AntiAliasing::Multisample ? quality.msaaSamples : 1;
    // A frame that may be bent needs its picture as a texture to bend, and so does smoothing.
    separateScene_ = samples > 1 || antiAliasing_ == AntiAliasing::PostProcess || sceneWidth_ != width_ ||
                     sceneHeight_ != height_ || distortion;
    // On refusal the frame goes straight into the window. Its size must then be the window's
    // again, since EndScene has no picture to scale, and distortion is skipped because DrawView
    // tests separateScene_.
    if (separateScene_ && !scene_.Ensure(sceneWidth_, sceneHeight_, samples)) {
        Log::Warningf("no {}x{} scene target with {} samples; drawing at full size", sceneWidth_, sceneHeight_, samples);
        separateScene_ = false;
        sceneWidth_ = width_;
        sceneHeight_ = height_;
    }
    if (!separateScene_) {
        // Frees the targets as soon as a frame does without them; the offsets are made to fit the
        // scene target, so they go with it.
        scene_.Release();
        offsets_.Release();
    }
    // At 60 frames a second this sweep comes about every 5 seconds. The Get calls pass frame_
    // along, which tells the caches when an entry was last used.
    if (frame_ % 300 == 0) {
        meshes_.ReleaseUnused(frame_);
        textures_.ReleaseUnused(frame_);
    }
}

// Replaces the buffer's whole contents, so the earlier list's instances are gone for later draws.
// A new store each time lets the driver finish draws still reading the old one instead of waiting
// for them.
void GlBackend::UploadInstances(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(InstanceData)), instances.data(), GL_STREAM_DRAW);
}

// Writes into the vertex array bound at the moment, so the caller binds the mesh first. Attributes
// 5 to 9 lie one Vec4 apart: with 16 bytes each, the colour starts 64 bytes into an instance. A
// divisor of 1 advances them once per instance rather than per vertex.
void GlBackend::PointInstances(uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t base = size_t(firstInstance) * sizeof(InstanceData);
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(kInstanceAttrib + i);
        glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(base + i * sizeof(Vec4)));
        glVertexAttribDivisor(kInstanceAttrib + i, 1);
    }
}

void GlBackend::SetSurfaceUniforms(Program& p, const ViewData& view, bool depthOnly) {
    p.Use();
    // Shadow casters are seen from the sun, so its matrix goes in under the name the camera's
    // matrix has otherwise. Nothing else is needed to write depth.
    if (depthOnly) {
        glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, &view.sun.lightViewProjection[0][0]);
        return;
    }
    const Environment& e = view.environment;
    glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniformMatrix4fv(p.Uniform("uLightViewProjection"), 1, GL_FALSE, &view.sun.lightViewProjection[0][0]);
    glUniform3fv(p.Uniform("uSunDirection"), 1, &view.sun.direction[0]);
    // An absent sun is sent as black, so the shader adds no light from it and needs no case of its
    // own.
    const Vec3 sunColor = view.sun.present ? view.sun.color : Vec3(0);
    glUniform3fv(p.Uniform("uSunColor"), 1, &sunColor[0]);
    glUniform3f(p.Uniform("uAmbient"), e.ambientColor.r, e.ambientColor.g, e.ambientColor.b);
    glUniform3fv(p.Uniform("uCameraPosition"), 1, &view.cameraPosition[0]);
    glUniform1f(p.Uniform("uFogDensity"), e.fog ? std::max(0.0f, e.fogDensity) : 0.0f);
    glUniform3f(p.Uniform("uFogColor"), e.fogColor.r, e.fogColor.g, e.fogColor.b);
    // The size may be 0 before a map was made; 1 keeps the divisions below valid.
    const int mapSize = std::max(1, shadow_.Size());
    glUniform1f(p.Uniform("uShadowTexel"), 1.0f / float(mapSize));
    // One shadow-map texel in world units: the map spans 2 / |first row| of the sun's matrix.
    const Mat4& l = view.sun.lightViewProjection;
    // For a sun box 100 units wide the row's length is 2 / 100 = 0.02. With a map of 2048 texels,
    // one texel is 2 / (0.02 * 2048), about 0.049 units, so the offset below is about 0.15 for
    // soft shadows and 0.07 for hard ones.
    const float rowLength = glm::length(Vec3(l[0][0], l[1][0], l[2][0]));
    const float texelWorld = rowLength > 0 ? 2.0f / (rowLength * float(mapSize)) : 0.0f;
    // A filtered lookup reads the texels around its point too, so it is taken further off the
    // surface: closer in, a thin caster's stepped shadow edge streaks the floor at its foot.
    glUniform1f(p.Uniform("uShadowNormalOffset"), (view.sun.softShadows ? 3.0f : 1.5f) * texelWorld);
    // pointLightCount must not exceed kMaxPointLights, the length of both arrays. With no lights
    // the uniforms can stay unset, because DrawList then leaves out the variant that reads them.
    if (view.pointLightCount > 0) {
        Vec4 lights[kMaxPointLights];
        Vec3 colors[kMaxPointLights];
        for (int i = 0; i < view.pointLightCount; ++i) {
            const PointLightData& l = view.pointLights[size_t(i)];
            lights[i] = Vec4(l.position, l.range);
            colors[i] = l.color;
        }
        glUniform1i(p.Uniform("uPointLightCount"), view.pointLightCount);
        glUniform4fv(p.Uniform("uPointLights"), view.pointLightCount, &lights[0][0]);
        glUniform3fv(p.Uniform("uPointColors"), view.pointLightCount, &colors[0][0]);
    }
}

// Expects the batch's list to be in the instance buffer and b.subMesh to be in range; both callers
// see to that.
void GlBackend::DrawInstanced(GpuMesh& gpu, const DrawBatch& b) {
    const auto range = gpu.subMeshes[size_t(b.subMesh)];
    glBindVertexArray(gpu.vao);
    // GL wants the start as a byte offset: index 300 becomes 1200, at four bytes an index.
    const void* firstIndex = reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t));
    if (baseInstance_) {
        // The VAO points at the start of the instance buffer once; each batch names its first
        // instance in the draw instead of pointing five attributes again.
        if (!gpu.instanceAttribs) {
            // The flag can stay set for good, because UploadInstances refills the same buffer name
            // and the attributes refer to that name, not to its contents.
            PointInstances(0);
            gpu.instanceAttribs = true;
        }
        glDrawElementsInstancedBaseInstance(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT, firstIndex,
                                            GLsizei(b.instanceCount), GLuint(b.firstInstance));
    } else {
        // Without a base instance the offset has to sit in the attribute pointers, so they are set
        // again for each batch.
        PointInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT, firstIndex,
                                GLsizei(b.instanceCount));
    }
}

// Draws the opaque part of a list (pass 0) or the transparent part (pass 1), in list order, which
// matters for blending. The caller has bound the target, set depth and blend state and uploaded
// the instances. Programs and textures are switched only when they differ from the last draw's.
void GlBackend::DrawList(const vantage::DrawList& list, const ViewData& view, bool depthOnly, int pass) {
    const bool wantTransparent = pass == 1;
    uint32_t litFlags = 0;
    if (!depthOnly && view.sun.shadows && shadow_.Size() > 0)
        litFlags = uint32_t(kShadows) | (view.sun.softShadows && !software_ ? uint32_t(kSoftShadows) : 0u);
    // Lit surfaces take the point-light variant only while a light shines: none costs nothing.
    if (!depthOnly && view.pointLightCount > 0) litFlags |= uint32_t(kPointLights);
    Program* current = nullptr;
    // No real set of flags has all bits set, so the first use always looks up a variant. The
    // memory lasts for this call only: another view or pass sends its uniforms afresh.
    uint32_t currentFlags = ~0u;
    auto use = [&](uint32_t flags) -> Program* {
        // Also covers a failed variant: following batches with the same flags get the null back
        // without another lookup.
        if (flags == currentFlags) return current;
        currentFlags = flags;
        current = Variant(flags);
        if (current) SetSurfaceUniforms(*current, view, depthOnly);
        return current;
    };
    // Starts empty on each call, because other passes bind their own textures to unit 0 in
    // between.
    const Texture* boundTexture = nullptr;
    auto bindTexture = [&](const Texture* t) {
        if (depthOnly || t == boundTexture) return;
        boundTexture = t;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(*t, frame_));
    };

    for (const DrawBatch& b : list.batches) {
        if (b.transparent != wantTransparent) continue;
        // The shared white texture would change nothing in the colour, so such a surface uses the
        // variant without a texture lookup.
        const uint32_t textured = b.texture != Texture::White().get() ? uint32_t(kTextured) : 0u;
        // The depth pass ignores texture and light. Unlit surfaces drop the shadow and point-light
        // flags but keep the texture.
        const uint32_t flags = depthOnly ? uint32_t(kDepthOnly) : (b.unlit ? uint32_t(kUnlit) : litFlags) | textured;
        Program* p = use(flags);
        if (!p) continue;
        GpuMesh& gpu = meshes_.Get(*b.mesh, frame_);
        // A batch may name a sub-mesh its mesh does not have; it is skipped rather than read past
        // the end.
        if (size_t(b.subMesh) >= gpu.subMeshes.size()) continue;
        bindTexture(b.texture);
        if (wantTransparent && !depthOnly) {
            // Over a background of 0.4, a colour of 0.5 with alpha 0.5 gives 0.25 + 0.4 = 0.65
            // when added and 0.25 + 0.2 = 0.45 when blended.
            glBlendFunc(GL_SRC_ALPHA, b.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            if (b.twoSided) glDisable(GL_CULL_FACE); else glEnable(GL_CULL_FACE);
        }
        DrawInstanced(gpu, b);
    }
    // The batches above may have left additive blending or no culling behind, and the skinned
    // draws below set neither.
    if (wantTransparent && !depthOnly) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_CULL_FACE);
    }
    // A person's sub-meshes come one after another with the same bones: send them once.
    const Program* bonesSentTo = nullptr;
    uint32_t bonesSent = 0;
    for (const SkinnedDraw& s : list.skinned) {
        if (s.transparent != wantTransparent) continue;
        const uint32_t textured = s.texture != Texture::White().get() ? uint32_t(kTextured) : 0u;
        // Skinned surfaces have no unlit case: outside the depth pass they take the lit flags.
        Program* p = use(uint32_t(kSkinned) | (depthOnly ? uint32_t(kDepthOnly) : litFlags | textured));
        if (!p) continue;
        GpuMesh& gpu = meshes_.Get(*s.mesh, frame_);
        if (size_t(s.subMesh) >= gpu.subMeshes.size()) continue;
        const auto range = gpu.subMeshes[size_t(s.subMesh)];
        bindTexture(s.texture);
        // Uniforms belong to a program, so a change of program needs the bones again even when
        // firstBone is the same.
        if (p != bonesSentTo || s.firstBone != bonesSent) {
            glUniformMatrix4fv(p->Uniform("uBones"), GLsizei(s.boneCount), GL_FALSE, &list.bonePalette[s.firstBone][0][0]);
            bonesSentTo = p;
            bonesSent = s.firstBone;
        }
        glUniform4fv(p->Uniform("uColor"), 1, &s.color[0]);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t)));
    }
    // Left bound, the last mesh's vertex array would take up attribute changes meant for something
    // else.
    glBindVertexArray(0);
}

namespace {

// Compares raw bytes, so a difference that does not show, such as 0 against -0, counts as a
// change; that costs a redraw but never keeps a stale map. The empty case avoids handing memcmp a
// null pointer.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Texture and blend mode are left out, since the depth pass uses neither.
bool SameBatch(const DrawBatch& a, const DrawBatch& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.firstInstance == b.firstInstance &&
           a.instanceCount == b.instanceCount;
}

// The pose is not compared here but through the bone palette, which Holds checks as a whole.
bool SameSkinned(const SkinnedDraw& a, const SkinnedDraw& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.firstBone == b.firstBone && a.boneCount == b.boneCount;
}

}  // namespace

// True when a map drawn from the remembered casters would come out the same. The sizes are
// compared before the loops, so both sides can be indexed together. The revision catches a mesh
// whose contents changed while its pointer stayed the same.
bool GlBackend::ShadowSource::Holds(const vantage::DrawList& c, const ViewData& view, int size) const {
    if (!valid || resolution != size || light != view.sun.lightViewProjection || batches.size() != c.batches.size() ||
        skinned.size() != c.skinned.size() || !SameBytes(instances, c.instances) || !SameBytes(palette, c.bonePalette))
        return false;
    for (size_t i = 0; i < c.batches.size(); ++i)
        if (!SameBatch(batches[i], c.batches[i]) || revisions[i] != c.batches[i].mesh->Revision()) return false;
    for (size_t i = 0; i < c.skinned.size(); ++i)
        if (!SameSkinned(skinned[i], c.skinned[i])) return false;
    return true;
}

// Takes copies, so the next frame's lists can be compared with what was drawn. revisions runs
// parallel to batches, and Holds relies on that.
void GlBackend::ShadowSource::Remember(const vantage::DrawList& c, const ViewData& view, int size) {
    valid = true;
    light = view.sun.lightViewProjection;
    resolution = size;
    instances = c.instances;
    batches = c.batches;
    revisions.clear();
    for (const DrawBatch& b : batches) revisions.push_back(b.mesh->Revision());
    skinned = c.skinned;
    palette = c.bonePalette;
}

void GlBackend::DrawCasters(const vantage::DrawList& casters, const ViewData& view, const ShadowMap& target,
                            bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, target.Size(), target.Size());
    // glClear writes depth only while the depth mask is open. The clear comes before the early
    // return, so an empty list still leaves an empty map and not an old one.
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    if (casters.batches.empty() && casters.skinned.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Front faces only: closed meshes cast the same shadow for half the fill, and an open mesh
    // (plane, quad) casts when it faces the sun.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the sun, more on slanted faces, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 3.0f);
    UploadInstances(casters.instances);
    // Pass 0 only: transparent casters leave no shadow.
    DrawList(casters, view, true, 0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlBackend::DrawShadowMap(const ViewData& view) {
    const int size = view.sun.shadowResolution;
    if (!shadow_.Ensure(size, software_)) {
        Log::Warning("the driver refused a shadow map; drawing without shadows");
        // Neither layer can be trusted to match its record now, so the next map the driver grants
        // is drawn from scratch.
        movingSource_.valid = stillSource_.valid = false;
        return;
    }
    // Two layers: the still casters (the city) drawn once into a map of their own and kept while
    // they stay as they are, and the moving ones (people, cars) drawn over a copy of it. Only a
    // change of the still set, the sun or the sun's box draws the city again.
    const bool anyStill = !view.stillCasters.batches.empty() || !view.stillCasters.skinned.empty();
    bool stillChanged = false;
    if (anyStill && stillShadow_.Ensure(size, software_)) {
        // A new resolution also fails this test, so a map made again at another size is always
        // redrawn.
        if (!stillSource_.Holds(view.stillCasters, view, size)) {
            stillSource_.Remember(view.stillCasters, view, size);
            DrawCasters(view.stillCasters, view, stillShadow_, true);
            stillChanged = true;
        }
    } else if (stillSource_.valid || anyStill) {
        // Reached when the still casters have gone or their map was refused. Marking a change
        // forces the final map to be redrawn; while the refusal lasts, that happens on every call.
        stillSource_.valid = false;
        stillChanged = true;
    }
    const bool keptStill = stillSource_.valid;
    // Nothing moved in either layer, so shadow_ still holds the right picture from the last time.
    if (!stillChanged && movingSource_.Holds(view.casters, view, size)) return;
    movingSource_.Remember(view.casters, view, size);
    if (keptStill) {
        // A copy of the texels where the driver has one (GL 4.3): a software blit draws a quad
        // that writes every depth texel through a shader.
        if (copyImage_) {
            // Copies texels without converting them, so both maps need the same size and format;
            // both were made by Ensure with the same arguments.
            glCopyImageSubData(stillShadow_.DepthTexture(), GL_TEXTURE_2D, 0, 0, 0, 0, shadow_.DepthTexture(),
                               GL_TEXTURE_2D, 0, 0, 0, 0, size, size, 1);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadow_.Framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadow_.Framebuffer());
            // GL allows depth to be blitted with nearest filtering only.
            glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
        // Not cleared, so the copied depths stay, and the depth test keeps whichever caster is
        // nearer to the sun.
        DrawCasters(view.casters, view, shadow_, false);
    } else {
        // No still layer (none yet, or the driver refused a second map): everything each time.
        DrawCasters(view.casters, view, shadow_, true);
        if (anyStill) DrawCasters(view.stillCasters, view, shadow_, false);
    }
}

// Runs after the opaque surfaces, so the depth test spares the pixels they cover. It puts back the
// culling and depth state the rest of DrawView counts on.
void GlBackend::DrawSky(const ViewData& view) {
    const Environment& e = view.environment;
    sky_.Use();
    glUniformMatrix4fv(sky_.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(sky_.Uniform("uCameraPosition"), 1, &view.cameraPosition[0]);
    glUniform3f(sky_.Uniform("uTop"), e.skyTopColor.r, e.skyTopColor.g, e.skyTopColor.b);
    glUniform3f(sky_.Uniform("uHorizon"), e.skyHorizonColor.r, e.skyHorizonColor.g, e.skyHorizonColor.b);
    glUniform3f(sky_.Uniform("uGround"), e.skyGroundColor.r, e.skyGroundColor.g, e.skyGroundColor.b);
    glUniform3fv(sky_.Uniform("uSunDirection"), 1, &view.sun.direction[0]);
    const Vec3 sunColor = view.sun.present ? view.sun.color : Vec3(0);
    glUniform3fv(sky_.Uniform("uSunColor"), 1, &sunColor[0]);
    glUniform1f(sky_.Uniform("uFog"), e.fog ? 1.0f : 0.0f);
    glUniform3f(sky_.Uniform("uFogColor"), e.fogColor.r, e.fogColor.g, e.fogColor.b);
    // A cleared pixel has depth 1; under GL_LESS a sky drawn at exactly that depth would fail.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // seen from inside
    GpuMesh& dome = meshes_.Get(*skyDome_, frame_);
    glBindVertexArray(dome.vao);
    glDrawElements(GL_TRIANGLES, GLsizei(dome.subMeshes[0].indexCount), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Limits drawing to what the overlays leave open, in a picture of the given size. For a 1920x1080
// window drawn at 960x540 with 200 pixels covered at the left and 100 at the top, the box starts
// at x = 99 and ends at row 491.
void GlBackend::ScissorUncovered(int width, int height) const {
    if (!covered_.Any()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Scaled into the picture and rounded outwards by a pixel, so that no pixel the overlays
    // leave open is skipped, nor one that the edge smoothing reads beside it.
    const float sx = float(width) / float(width_), sy = float(height) / float(height_);
    const int left = std::max(0, int(std::floor(float(covered_.left) * sx)) - 1);
    const int right = std::min(width, int(std::ceil(float(width_ - covered_.right) * sx)) + 1);
    const int bottom = std::max(0, int(std::floor(float(covered_.bottom) * sy)) - 1);  // GL's rows from the bottom
    const int top = std::min(height, int(std::ceil(float(height_ - covered_.top) * sy)) + 1);
    glEnable(GL_SCISSOR_TEST);
    // Borders that meet or overlap would give a negative size, which GL rejects; 0 draws nothing.
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

// Draws one camera's view into the scene target. The order matters: the shadow map comes first
// because the surfaces read it, and it has a framebuffer, viewport and instances of its own, all
// of which are set again afterwards.
void GlBackend::DrawView(const ViewData& view) {
    ++viewsThisFrame_;
    glDisable(GL_SCISSOR_TEST);  // the shadow map is drawn whole
    if (view.sun.shadows) DrawShadowMap(view);

    glBindFramebuffer(GL_FRAMEBUFFER, SceneFramebuffer());
    glViewport(0, 0, sceneWidth_, sceneHeight_);
    ScissorUncovered(sceneWidth_, sceneHeight_);
    // The clears below obey both the depth mask and the scissor box, so the part under the
    // overlays is not cleared.
    glDepthMask(GL_TRUE);
    switch (view.clear) {
        case CameraClear::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Sky:
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every pixel left empty
            break;
        case CameraClear::Nothing:
            break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise front faces in our left-handed axes
    glDisable(GL_BLEND);
    if (antiAliasing_ == AntiAliasing::Multisample) glEnable(GL_MULTISAMPLE);

    // Hard shadows take the nearest texel's answer: the filtered lookup costs four comparisons
    // a pixel, most of a software renderer's price of shadows.
    shadow_.SetSmooth(view.sun.softShadows);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, view.sun.shadows ? shadow_.DepthTexture() : 0);
    // Has to follow DrawShadowMap, which fills the same buffer with casters. One upload serves
    // both passes, as the sky in between has no instances.
    UploadInstances(view.scene.instances);
    glBindSampler(0, surfaceSamplers_[quality_.blendMipLevels ? 1 : 0]);
    DrawList(view.scene, view, false, 0);
    // Before the transparent pass, because those surfaces write no depth and a later sky would
    // paint over them.
    if (view.clear == CameraClear::Sky) DrawSky(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but do not hide each other; the list's
    // order decides how they mix.
    glDepthMask(GL_FALSE);
    DrawList(view.scene, view, false, 1);
    // A sampler left on unit 0 would override the filters of whatever is bound there next.
    glBindSampler(0, 0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Without a separate picture EndScene has nothing to bend, so the offsets would go unused.
    if (!view.distortion.batches.empty() && separateScene_) DrawDistortion(view);
}

void GlBackend::DrawDistortion(const ViewData& view) {
    if (!offsets_.Ensure(scene_)) {
        // Ensure is tried again for later views, but the warning is given once.
        if (!offsetsRefused_) Log::Warning("the driver refused the distortion offsets; the picture is not bent");
        offsetsRefused_ = true;
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offsets_.Framebuffer());
    glViewport(0, 0, sceneWidth_, sceneHeight_);
    // The first view with distortion in a frame clears the offsets; further views add to them. The
    // flag also makes EndScene choose a program that bends.
    if (!distorted_) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        distorted_ = true;
    }
    // Against the scene's depth without writing it; the offsets of overlapping sources add up.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    distortion_.Use();
    glUniformMatrix4fv(distortion_.Uniform("uView"), 1, GL_FALSE, &view.view[0][0]);
    glUniformMatrix4fv(distortion_.Uniform("uProjection"), 1, GL_FALSE, &view.projection[0][0]);
    glUniform1f(distortion_.Uniform("uReach"), kDistortionReach);
    glUniform1i(distortion_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    UploadInstances(view.distortion.instances);
    for (const DrawBatch& b : view.distortion.batches) {
        GpuMesh& gpu = meshes_.Get(*b.mesh, frame_);
        if (size_t(b.subMesh) >= gpu.subMeshes.size()) continue;
        glBindTexture(GL_TEXTURE_2D, textures_.Get(*b.texture, frame_));
        DrawInstanced(gpu, b);
    }
    glBindVertexArray(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Back to the scene's target, where BeginSceneLayers or another view goes on drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, SceneFramebuffer());
}

// Prepares the scene target for layers drawn over the views, tested against their depth without
// writing it. Returns false, leaving width and height alone, when no view was drawn. The size is
// the scene's, which can be smaller than the window's.
bool GlBackend::BeginSceneLayers(int& width, int& height) {
    if (viewsThisFrame_ == 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, SceneFramebuffer());
    glViewport(0, 0, sceneWidth_, sceneHeight_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    width = sceneWidth_;
    height = sceneHeight_;
    return true;
}

// Ends the 3D part of the frame in one of three ways: black without a view, a full-window draw
// from the separate target, or nothing to copy when the views went straight into the window.
void GlBackend::EndScene() {
    if (viewsThisFrame_ == 0) {
        // No camera: a black picture, not last frame's.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (separateScene_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        const bool multisampled = scene_.Samples() > 1;
        const GLenum kind = multisampled ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
        const bool smoothEdges = antiAliasing_ == AntiAliasing::PostProcess && !multisampled;
        // Smoothing needs single samples, so a multisampled picture always takes a present
        // program; distortion then selects the bending form of whichever was chosen.
        Program& p = smoothEdges ? (distorted_ ? edgeSmoothDistorted_ : edgeSmooth_)
                     : distorted_ ? (multisampled ? presentDistortedMultisampled_ : presentDistorted_)
                                  : (multisampled ? presentMultisampled_ : present_);
        p.Use();
        if (distorted_) {
            // Unit 1 held the shadow map, which is no longer needed once the views are done.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(kind, offsets_.OffsetTexture());
            glUniform1i(p.Uniform("uOffsets"), 1);
            glUniform2f(p.Uniform("uPictureSize"), float(sceneWidth_), float(sceneHeight_));
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(kind, scene_.ColorTexture());
        const bool plainCopy = &p == &present_;  // the others filter where they smooth or bend
        if (plainCopy) glBindSampler(0, nearest_);
        glUniform1i(p.Uniform("uPicture"), 0);
        glUniform1i(p.Uniform("uSamples"), scene_.Samples());
        glUniform2f(p.Uniform("uScale"), float(sceneWidth_) / float(width_), float(sceneHeight_) / float(height_));
        ScissorUncovered(width_, height_);
        glBindVertexArray(emptyVao_);
        // One triangle large enough for the window; with no attributes bound, the vertex shader
        // has only the vertex number to place its corners by.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        if (plainCopy) glBindSampler(0, 0);
    }
    // Overlays draw into the window at full size with a plain state.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // DrawView turns this back to clockwise for itself, so overlays can count on GL's default
    // here.
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
}

void GlBackend::Present() {
    if (keepLastFrame_) {
        lastFrame_.width = width_;
        lastFrame_.height = height_;
        lastFrame_.rgba.resize(size_t(width_) * size_t(height_) * 4);
        // Read before the swap, since the back buffer's contents are undefined after it. A
        // 1920x1080 frame takes 8,294,400 bytes.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.rgba.data());
    } else {
        lastFrame_ = {};
    }
    window_->Swap();
    // After the swap: the frame just drawn is on screen, the next one pays for the compile.
    WarmUpOne();
}

// Compiles at most one variant per call. Entries that DrawList has compiled on demand since they
// were queued are dropped without using up the turn.
void GlBackend::WarmUpOne() {
    while (!warmUp_.empty()) {
        const uint32_t flags = warmUp_.back();
        warmUp_.pop_back();
        if (!programs_.count(flags)) {
            Variant(flags);
            break;
        }
    }
}

// Hands out a copy of the frame stored by the last Present, so flipping it and changing its alpha
// leave the stored one untouched.
bool GlBackend::ReadFrame(Image& out, std::string& error) {
    if (!keepLastFrame_) {
        error = "frames are not being kept (RenderSystem::KeepLastFrame(true) before drawing)";
        return false;
    }
    if (lastFrame_.Empty()) {
        error = "no frame has been drawn yet";
        return false;
    }
    out = lastFrame_;
    out.FlipRows();  // GL's first row is the bottom one
    // Bytes 3, 7, 11 and so on are alpha. Blending leaves arbitrary values there, which would make
    // a saved picture partly see-through.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace vantage::gl
