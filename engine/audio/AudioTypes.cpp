/*
 * Describes the audio components to the type registry, so scene files can set their fields by
 * name, and converts the audio group to and from its name through one table used in both
 * directions.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumCodec.h"
#include "engine/core/FieldCodec.h"

namespace vantage {

namespace {
// A new group needs a row here as well, or it has no name to be read or written by.
const std::pair<const char*, AudioGroup> kGroups[] = {
    {"Effects", AudioGroup::Effects},
    {"Music", AudioGroup::Music},
    {"Interface", AudioGroup::Interface},
};
}  // namespace

std::string FieldCodec<AudioGroup>::Read(const Json& j, AudioGroup& out, const FieldContext&) {
    return ReadNamedEnum(j, out, kGroups);
}
Json FieldCodec<AudioGroup>::Write(const AudioGroup& v) { return WriteNamedEnum(v, kGroups); }

void RegisterAudioTypes() {
    auto& r = TypeRegistry::Get();
    r.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("group", &AudioSource::group)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("mute", &AudioSource::mute);
    // Has no fields to set: its pose comes from the object's transform.
    r.Add<AudioListener>("AudioListener");
}

}  // namespace vantage
