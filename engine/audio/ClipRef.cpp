/*
 * Keeps a clip as text until Get resolves it through the ClipLibrary singleton and caches the
 * pointer. Reading a field resolves the name too, so a bad one is refused at load and a good one
 * is already in the library.
 */
#include "engine/audio/ClipRef.h"

#include <nlohmann/json.hpp>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

namespace vantage {

ClipRef::ClipRef(ClipPtr clip) : name_(clip ? clip->name : ""), clip_(std::move(clip)) {}

ClipPtr ClipRef::Get() const {
    if (clip_ || name_.empty()) return clip_;
    std::string error;
    // A failure leaves clip_ null, so later calls resolve again; warned_ only silences the log.
    clip_ = ClipLibrary::Get().Resolve(name_, error);
    if (!clip_ && !warned_) {
        warned_ = true;
        Log::Warningf("audio: {}", error);
    }
    return clip_;
}

std::string FieldCodec<ClipRef>::Read(const Json& j, ClipRef& out, const FieldContext&) {
    if (j.is_null()) {
        out = ClipRef();
        return "";
    }
    if (!j.is_string()) return "expected a clip name or a sound file path";
    const std::string name = j.get<std::string>();
    if (name.empty()) {
        out = ClipRef();
        return "";
    }
    std::string error;
    if (!ClipLibrary::Get().Resolve(name, error)) return error;
    out = ClipRef(name);
    return "";
}

Json FieldCodec<ClipRef>::Write(const ClipRef& c) { return c.Name().empty() ? Json(nullptr) : Json(c.Name()); }

}  // namespace vantage
