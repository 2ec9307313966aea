#pragma once
// What decides the 3D part of a frame, added to a Signature: the quality level drawn with, and
// each camera's view as the backend receives it (matrices, clear, lights, every batch with its
// mesh's identity and revision, its texture and its instances, skinned draws and their bones,
// shadow casters, distortion sources). The backend draws from nothing else, so two frames with
// equal signatures and equal overlays show the same picture.
#include "engine/core/Signature.h"
#include "engine/render/RenderBackend.h"

namespace vantage {

void AddToSignature(Signature& s, const QualityLevel& quality);
void AddToSignature(Signature& s, const ViewData& view);

}  // namespace vantage
