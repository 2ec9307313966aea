#pragma once
// A clip field of a component: a built-in clip's name ("rifle_shot") or a WAV file's path under
// assets/ ("audio/shot.wav"). In scene files it is that string; the loader refuses names that
// resolve to nothing and sound files that cannot be decoded.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace vantage {

class ClipRef {
public:
    ClipRef() = default;
    ClipRef(std::string nameOrPath) : name_(std::move(nameOrPath)) {}  // NOLINT: like a string
    ClipRef(const char* nameOrPath) : name_(nameOrPath ? nameOrPath : "") {}  // NOLINT
    ClipRef(ClipPtr clip);  // NOLINT: a clip made in code

    const std::string& Name() const { return name_; }
    bool Empty() const { return name_.empty() && !clip_; }
    /// The clip, or nullptr when empty or unresolvable (logged once as a warning).
    ClipPtr Get() const;
    bool operator==(const ClipRef& o) const { return name_ == o.name_ && (!name_.empty() || clip_ == o.clip_); }

private:
    std::string name_;
    mutable ClipPtr clip_;
    mutable bool warned_ = false;
};

template <>
struct FieldCodec<ClipRef> {
    static std::string Name() { return "clip"; }
    static std::string Read(const Json& j, ClipRef& out, const FieldContext& ctx);
    static Json Write(const ClipRef& c);
};

}  // namespace vantage
