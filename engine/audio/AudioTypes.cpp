#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"

namespace vantage {

void RegisterAudioTypes() {
    auto& r = TypeRegistry::Get();
    r.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("mute", &AudioSource::mute);
    r.Add<AudioListener>("AudioListener");
}

}  // namespace vantage
