/*
 * Takes the object's renderer out of the normal pass on enable and keeps its shared material, so
 * that the registered source can supply both until OnDisable deregisters it.
 */
#include "game/cinematics/DistortionEffect.h"

#include "engine/render/Renderer.h"

using namespace vantage;

void DistortionEffect::OnEnable() {
    renderer_ = GetComponent<vantage::Renderer>();
    if (vantage::Renderer* r = renderer_.Get()) {
        r->SetEnabled(false);  // drawn by the distortion pass only
        material_ = r->SharedMaterial();
    }
    DistortionRegistry::Register(this);
}

void DistortionEffect::OnDisable() { DistortionRegistry::Deregister(this); }
