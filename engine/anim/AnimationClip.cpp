/*
 * Reads animation clips from JSON and samples their bone tracks at a given time. FromJson checks
 * the data and stores it in the form the sampler relies on: key times strictly rising,
 * neighbouring quaternions on the same side, and no closing key in loops. A caller turns a running
 * time into clip time with LocalTime, then passes it with a track to SampleRotation or
 * SamplePosition; both blend four neighbouring keys with the same Hermite curve. AnimationClips
 * hands out clips through one shared cache.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonText.h"
#include "engine/scene/JsonAssetCache.h"

namespace vantage {

using Json = nlohmann::json;

namespace {

// Returns an empty text on success, otherwise the message. The lists must come in empty, since the
// order test compares with the last time already stored; after an error they hold the keys read so
// far.
std::string ReadKeys(const Json& keys, const std::string& where, float length, std::vector<float>& times,
                     std::vector<Vec3>& values) {
    if (!keys.is_array() || keys.empty()) return where + " needs a list of [time, x, y, z] keys";
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& k = keys[i];
        if (!k.is_array() || k.size() != 4 || !std::all_of(k.begin(), k.end(), [](const Json& v) { return v.is_number(); }))
            return where + " key " + std::to_string(i) + " is not [time, x, y, z]";
        const float t = k[0].get<float>();
        if (t < 0 || t > length + 1e-4f)
            return where + " key " + std::to_string(i) + " lies outside the clip (0.." + std::to_string(length) + " s)";
        // Equal times are refused too: the sampler finds its span by binary search and divides by
        // the time between keys.
        if (!times.empty() && t <= times.back())
            return where + " key " + std::to_string(i) + " does not come after the one before it";
        times.push_back(t);
        values.emplace_back(k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
    }
    return "";
}

// A looped clip plays its keys round and round; a last key at the very end only repeats the
// first one, so it is dropped and the wrap blends back to the first key instead.
template <typename V>
void DropClosingKey(bool loop, float length, std::vector<float>& times, std::vector<V>& values) {
    // In a looped clip of 1 s, keys at 0, 0.5 and 1 become 0 and 0.5, and the last span runs from
    // 0.5 to the first key at 1.0. A lone key stays, so the track does not end up empty.
    if (loop && times.size() > 1 && times.back() >= length - 1e-4f) {
        times.pop_back();
        values.pop_back();
    }
}

// Packing both key types into four numbers lets one sampler serve rotations and positions. The
// order is x, y, z, w, while the Quat constructor takes w first.
inline Vec4 AsVec4(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec4 AsVec4(const Vec3& v) { return {v, 0}; }

// Cubic Hermite through neighbouring keys with finite-difference tangents, for unevenly spaced
// keys. p1 at t1 and p2 at t2 bound the span; p0 and p3 (at t0, t3) shape the tangents.
Vec4 Hermite(const Vec4& p0, const Vec4& p1, const Vec4& p2, const Vec4& p3, float t0, float t1, float t2,
             float t3, float t) {
    const float span = t2 - t1;
    if (span <= 0) return p1;
    const float u = (t - t1) / span, u2 = u * u, u3 = u2 * u;
    // The slope is per second, but u runs from 0 to 1 across the span, hence the factor. With
    // times 0, 1, 3 and p0 = 0, p2 = 6, the slope is 2 and m1 is 4.
    const Vec4 m1 = t2 > t0 ? (p2 - p0) / (t2 - t0) * span : Vec4(0);
    const Vec4 m2 = t3 > t1 ? (p3 - p1) / (t3 - t1) * span : Vec4(0);
    return (2 * u3 - 3 * u2 + 1) * p1 + (u3 - 2 * u2 + u) * m1 + (-2 * u3 + 3 * u2) * p2 + (u3 - u2) * m2;
}

// The four keys around `time` (indices and times, unwrapped for loops) and samples between them.
template <typename V>
Vec4 SampleKeys(const std::vector<float>& times, const std::vector<V>& values, bool loop, float length, float time,
                bool alignQuats) {
    // Needs at least one key, and for loops a time already wrapped into the clip. Rotation results
    // are not of unit length yet.
    const int n = int(times.size());
    if (n == 1 || (!loop && time <= times.front())) return AsVec4(values.front());
    if (!loop && time >= times.back()) return AsVec4(values.back());
    // Index of the key at or before `time` (for loops, the last key before the wrap).
    int i = int(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
    if (i < 0) {  // before the first key of a loop: the span from the last key, a lap earlier
        // For a loop of 1 s with keys at 0.2 and 0.7, time 0.1 becomes 1.1 in the span from 0.7 to
        // 1.2, so u is 0.8.
        i = n - 1;
        time += length;
    }
    auto key = [&](int k, float& t) -> Vec4 {
        float lap = 0;
        if (loop) {
            // Shifts the time by a lap whenever the index wraps, so key times keep rising across
            // the seam. With keys at 0 and 0.5 in a 1 s loop, index -1 gives the second key at
            // -0.5.
            while (k < 0) { k += n; lap -= length; }
            while (k >= n) { k -= n; lap += length; }
        } else {
            k = std::clamp(k, 0, n - 1);
        }
        t = times[size_t(k)] + lap;
        return AsVec4(values[size_t(k)]);
    };
    float t0, t1, t2, t3;
    Vec4 p0 = key(i - 1, t0), p1 = key(i, t1), p2 = key(i + 1, t2), p3 = key(i + 2, t3);
    if (!loop) {  // ends hold their value: no overshoot past the first or last key
        // Clamping made the missing neighbour share its time with the end key. Moving it one span
        // outward with the end's value gives a tangent of half the span's slope.
        if (i == 0) t0 = t1 - (t2 - t1), p0 = p1;
        if (i + 2 >= n) t3 = t2 + (t2 - t1), p3 = p2;
    }
    if (alignQuats) {  // keep neighbours on p1's side of the sphere
        // q and -q are the same rotation, but blending across opposite signs would take the long
        // way round. p2 is settled before p3, because p3 is compared with it.
        if (glm::dot(p0, p1) < 0) p0 = -p0;
        if (glm::dot(p2, p1) < 0) p2 = -p2;
        if (glm::dot(p3, p2) < 0) p3 = -p3;
    }
    return Hermite(p0, p1, p2, p3, t0, t1, t2, t3, time);
}

}  // namespace

// Returns null with `error` set to the file and the first problem found; a half-read clip is
// dropped. On success `error` is left untouched.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, const std::string& file, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return std::shared_ptr<AnimationClip>();
    };
    if (!j.is_object()) return fail("a clip file holds one JSON object");
    auto clip = std::make_shared<AnimationClip>();
    clip->file = file;
    if (!JsonText::ReadText(j, "name", clip->name) || clip->name.empty()) return fail("the clip has no \"name\" text");
    // A length above zero is a must: LocalTime divides by it for loops, and the key checks use it
    // as their upper bound.
    if (!j.contains("length") || !j["length"].is_number() || j["length"].get<float>() <= 0)
        return fail("\"length\" must be a positive number of seconds");
    clip->length = j["length"].get<float>();
    if (j.contains("loop") && !j["loop"].is_boolean()) return fail("\"loop\" must be true or false");
    clip->loop = j.contains("loop") && j["loop"].get<bool>();

    if (!j.contains("bones") || !j["bones"].is_object() || j["bones"].empty())
        return fail("\"bones\" must map bone names to their keys");
    // The JSON library keeps object entries sorted by name, so tracks come in alphabetical order
    // of bones, not in file order.
    for (const auto& [bone, value] : j["bones"].items()) {
        const std::string where = "bone \"" + bone + "\"";
        if (!value.is_object()) return fail(where + " must hold \"rotation\" and/or \"position\" keys");
        BoneTrack track;
        track.bone = bone;
        for (const auto& [kind, keys] : value.items()) {
            std::vector<float> times;
            std::vector<Vec3> values;
            if (kind != "rotation" && kind != "position") return fail(where + " has an unknown entry \"" + kind + "\"");
            const std::string err = ReadKeys(keys, where + " " + kind, clip->length, times, values);
            if (!err.empty()) return fail(err);
            if (kind == "rotation") {
                track.rotationTimes = std::move(times);
                for (const Vec3& e : values) {
                    Quat q = math::Euler(e);
                    // Flips each key to the side of the one before it, which keeps the stored list
                    // continuous. The seam of a loop can still change sign, and SampleKeys handles
                    // that.
                    if (!track.rotations.empty() && glm::dot(AsVec4(q), AsVec4(track.rotations.back())) < 0) q = -q;
                    track.rotations.push_back(q);
                }
                DropClosingKey(clip->loop, clip->length, track.rotationTimes, track.rotations);
            } else {
                track.positionTimes = std::move(times);
                track.positions = std::move(values);
                DropClosingKey(clip->loop, clip->length, track.positionTimes, track.positions);
            }
        }
        if (!track.HasRotation() && !track.HasPosition()) return fail(where + " has no keys");
        clip->tracks.push_back(std::move(track));
    }

    if (j.contains("events")) {
        if (!j["events"].is_array()) return fail("\"events\" must be a list");
        for (size_t i = 0; i < j["events"].size(); ++i) {
            const Json& e = j["events"][i];
            const std::string where = "event " + std::to_string(i);
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("method") ||
                !e["method"].is_string() || e["method"].get<std::string>().empty())
                return fail(where + " needs a \"time\" and a \"method\"");
            AnimationEvent ev;
            ev.time = e["time"].get<float>();
            if (ev.time < 0 || ev.time > clip->length + 1e-4f) return fail(where + " lies outside the clip");
            ev.method = e["method"].get<std::string>();
            // A null "arg" counts as none. Otherwise the event holds its own copy, so it does not
            // depend on the parsed file staying in memory.
            if (e.contains("arg") && !e["arg"].is_null()) ev.arg = std::make_shared<const Json>(e["arg"]);
            clip->events.push_back(std::move(ev));
        }
        // The stable sort keeps events with equal times in the order the file lists them.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

float AnimationClip::LocalTime(float time) const {
    if (loop) {
        // fmod keeps the sign of its input, so negative times need the extra lap: with length 2,
        // time 5 gives 1 and -0.5 gives 1.5.
        float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    return std::clamp(time, 0.0f, length);
}

// The track must have rotation keys. Blending component by component leaves the unit sphere, so
// the result is scaled back to length 1; a blend too close to zero to scale falls back to the
// first key.
Quat AnimationClip::SampleRotation(const BoneTrack& track, float localTime) const {
    const Vec4 v = SampleKeys(track.rotationTimes, track.rotations, loop, length, localTime, true);
    const float len = glm::length(v);
    return len > 1e-6f ? Quat(v.w / len, v.x / len, v.y / len, v.z / len) : track.rotations.front();
}

Vec3 AnimationClip::SamplePosition(const BoneTrack& track, float localTime) const {
    return Vec3(SampleKeys(track.positionTimes, track.positions, loop, length, localTime, false));
}

// Searches the tracks one by one and returns null for a bone the clip does not move. The pointer
// refers into `tracks` and is valid only while that list is unchanged.
const BoneTrack* AnimationClip::Track(const std::string& bone) const {
    for (const BoneTrack& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

namespace {
// Built on first use, so loading does not depend on the order in which static objects of different
// source files are set up.
JsonAssetCache<AnimationClip>& ClipCache() {
    static JsonAssetCache<AnimationClip> cache;
    return cache;
}
}  // namespace

std::string AnimationClips::PathFor(const std::string& clipName) { return "anim/clips/" + clipName + ".json"; }

// Takes the asset path, not the bare clip name; PathFor turns "Walk" into "anim/clips/Walk.json".
std::shared_ptr<const AnimationClip> AnimationClips::Load(const std::string& assetPath, std::string& error) {
    return ClipCache().Load(assetPath, error);
}

void AnimationClips::ClearCache() { ClipCache().Clear(); }

}  // namespace vantage
