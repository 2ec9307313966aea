/*
 * Tells the type registry the names of the render components and which of their members are
 * fields, so it has to run before those names are looked up. Each Field call pairs a string with a
 * member pointer; the string is the registered name and can stay when the member is renamed. The
 * mesh and sprite types go through shared helpers, which keep the common fields of related types
 * alike, while the others list theirs in place.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PointLight.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenHeightClamp.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Decal.h"
#include "engine/render/effects/GrowAndFade.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace vantage {

namespace {

/// A base class's member as a member of T, which TypeBuilder<T>::Field takes.
template <typename T, typename M, typename B>
M T::*Of(M B::*member) {
    // A pointer to a base's member converts implicitly to a pointer to the derived class's member,
    // but template deduction does not make that step by itself. For MeshRenderer, &T::castShadows
    // has the type bool Renderer::*, because Renderer declares it, and leaves here as bool
    // MeshRenderer::*. The caller names T; M and B are deduced.
    return member;
}

// T needs mesh, color, texture and castShadows, own or inherited, or this does not compile. The
// builder is handed back by reference so that a caller can chain the fields only its type has.
template <typename T>
TypeBuilder<T>& MeshFields(TypeBuilder<T>& b) {
    return b.Field("mesh", Of<T>(&T::mesh))
        .Field("color", Of<T>(&T::color))
        .Field("texture", Of<T>(&T::texture))
        .Field("castShadows", Of<T>(&T::castShadows));
}

// Works as MeshFields does, with size in place of mesh.
template <typename T>
TypeBuilder<T>& SpriteFields(TypeBuilder<T>& b) {
    return b.Field("color", Of<T>(&T::color))
        .Field("texture", Of<T>(&T::texture))
        .Field("size", Of<T>(&T::size))
        .Field("castShadows", Of<T>(&T::castShadows));
}

}  // namespace

void RegisterRenderTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // Held in a variable because the helper takes a non-const reference, to which a temporary
    // cannot bind.
    auto mesh = r.Add<MeshRenderer>("MeshRenderer");
    MeshFields(mesh);
    auto skinned = r.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    // The chain goes on with the builder MeshFields returns, so bones and rootBone join the four
    // mesh fields on the same type.
    MeshFields(skinned).Field("bones", &SkinnedMeshRenderer::bones).Field("rootBone", &SkinnedMeshRenderer::rootBone);
    auto sprite = r.Add<SpriteRenderer>("SpriteRenderer");
    SpriteFields(sprite);
    auto billboard = r.Add<Billboard>("Billboard");
    SpriteFields(billboard);
    auto decal = r.Add<Decal>("Decal");
    // Decal ends up with six fields: the four of SpriteFields and its own two.
    SpriteFields(decal).Field("minScreenHeight", &Decal::minScreenHeight).Field("maxGrowth", &Decal::maxGrowth);
    r.Add<GrowAndFade>("GrowAndFade").Field("seconds", &GrowAndFade::seconds).Field("endScale", &GrowAndFade::endScale);
    // These pointers are passed without Of, which fits members that the class declares itself; one
    // moved up to a base class would have to go through Of.
    r.Add<ParticleEmitter>("ParticleEmitter")
        .Field("texture", &ParticleEmitter::texture)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("burst", &ParticleEmitter::burst)
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("rate", &ParticleEmitter::rate)
        .Field("duration", &ParticleEmitter::duration)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("lifetimeJitter", &ParticleEmitter::lifetimeJitter)
        .Field("speed", &ParticleEmitter::speed)
        .Field("speedJitter", &ParticleEmitter::speedJitter)
        .Field("spread", &ParticleEmitter::spread)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("fadeOut", &ParticleEmitter::fadeOut)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("minScreenSize", &ParticleEmitter::minScreenSize)
        .Field("spinSpeed", &ParticleEmitter::spinSpeed)
        .Field("additive", &ParticleEmitter::additive)
        .Field("stretch", &ParticleEmitter::stretch)
        .Field("collideWithGround", &ParticleEmitter::collideWithGround)
        .Field("groundHeight", &ParticleEmitter::groundHeight)
        .Field("bounce", &ParticleEmitter::bounce)
        .Field("endOnLanding", &ParticleEmitter::endOnLanding)
        .Field("groundDecal", &ParticleEmitter::groundDecal)
        .Field("maxGroundDecals", &ParticleEmitter::maxGroundDecals);
    // fieldOfView is in degrees: ScreenHeightClamp limits it to 0.01 to 179 and then converts it
    // to radians.
    r.Add<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
    r.Add<LodGroup>("LodGroup")
        .Field("levels", &LodGroup::levels)
        .Field("screenHeights", &LodGroup::screenHeights)
        .Field("size", &LodGroup::size);
    // LateUpdate reads these anew each time, so a changed value takes effect at the next one. The
    // captured scale and the list of hidden renderers are working state and are not registered.
    r.Add<ScreenHeightClamp>("ScreenHeightClamp")
        .Field("height", &ScreenHeightClamp::height)
        .Field("minPixels", &ScreenHeightClamp::minPixels)
        .Field("maxPixels", &ScreenHeightClamp::maxPixels)
        .Field("hideNearer", &ScreenHeightClamp::hideNearer);
    r.Add<PointLight>("PointLight")
        .Field("color", &PointLight::color)
        .Field("intensity", &PointLight::intensity)
        .Field("range", &PointLight::range)
        .Field("fadeSeconds", &PointLight::fadeSeconds);
    r.Add<Light>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity).Field("shadows", &Light::shadows);
    // These are the component's own copies, which reach the current Environment only in OnEnable;
    // setting one on a component already enabled does not change what is drawn. A field added to
    // Environment needs a line here too, since the binding in OnEnable does not check this list.
    r.Add<RenderSettings>("RenderSettings")
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("fog", &RenderSettings::fog)
        .Field("fogDensity", &RenderSettings::fogDensity)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("skyTopColor", &RenderSettings::skyTopColor)
        .Field("skyHorizonColor", &RenderSettings::skyHorizonColor)
        .Field("skyGroundColor", &RenderSettings::skyGroundColor);
}

}  // namespace vantage
