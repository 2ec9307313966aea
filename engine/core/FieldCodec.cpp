/*
 * Parses scene-file JSON into engine values, and writes rotations and object handles back. Each
 * Read returns an empty string on success or a message saying what was wrong, and assigns its
 * output only once the whole value is good. Vectors, rotations and colour arrays share ReadFloats;
 * objects, templates and assets are looked up through the FieldContext.
 */
#include "engine/core/FieldCodec.h"

#include <cctype>
#include <cstdlib>

namespace vantage {

std::string FieldCodec<std::string>::Read(const Json& j, std::string& out, const FieldContext&) {
    if (!j.is_string()) return "expected a string";
    out = j.get<std::string>();
    return "";
}

namespace {
// Fills out as it goes, so a bad element leaves the earlier ones written; callers pass a scratch
// array and copy it on success. Entries past the JSON's length keep what the caller put there.
std::string ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        return minCount == maxCount ? "expected an array of " + std::to_string(minCount) + " numbers"
                                    : "expected an array of " + std::to_string(minCount) + " to " +
                                          std::to_string(maxCount) + " numbers";
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "element " + std::to_string(i) + ": expected a number";
        out[i] = j[i].get<float>();
    }
    return "";
}

bool ParseHex(const std::string& s, Color& c) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Each digit is checked first because strtol below would stop quietly at a bad one. isxdigit
    // needs a value in the range of unsigned char, hence the cast.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    // Offsets count the '#', so red starts at 1. "#FF8000" gives 1, 128/255 (about 0.5), 0 and
    // alpha 1.
    auto byte = [&](size_t at) { return float(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
}
}  // namespace

std::string FieldCodec<Vec2>::Read(const Json& j, Vec2& out, const FieldContext&) {
    float v[2];
    std::string err = ReadFloats(j, v, 2, 2);
    if (err.empty()) out = {v[0], v[1]};
    return err;
}

std::string FieldCodec<Vec3>::Read(const Json& j, Vec3& out, const FieldContext&) {
    float v[3];
    std::string err = ReadFloats(j, v, 3, 3);
    if (err.empty()) out = {v[0], v[1], v[2]};
    return err;
}

std::string FieldCodec<Vec4>::Read(const Json& j, Vec4& out, const FieldContext&) {
    float v[4];
    std::string err = ReadFloats(j, v, 4, 4);
    if (err.empty()) out = {v[0], v[1], v[2], v[3]};
    return err;
}

std::string FieldCodec<Quat>::Read(const Json& j, Quat& out, const FieldContext&) {
    float v[4];
    std::string err = ReadFloats(j, v, 3, 4);
    if (!err.empty()) return err;
    // Three numbers are Euler angles, the form that Write produces; four are a quaternion.
    if (j.size() == 3) {
        out = math::Euler(v[0], v[1], v[2]);
    } else {
        // The array holds x, y, z, w, but the constructor takes w first. [0, 0, 0, 2] is
        // normalized to no rotation; a length near 0 cannot be normalized and is refused.
        Quat q(v[3], v[0], v[1], v[2]);
        if (glm::length(q) < 1e-6f) return "a rotation of length 0";
        out = glm::normalize(q);
    }
    return "";
}

Json FieldCodec<Quat>::Write(const Quat& q) {
    const Vec3 e = math::EulerAngles(q);
    return Json::array({e.x, e.y, e.z});
}

std::string FieldCodec<Color>::Read(const Json& j, Color& out, const FieldContext&) {
    if (j.is_string()) {
        if (!ParseHex(j.get<std::string>(), out)) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return "";
    }
    // Alpha keeps this 1 when the array has just three numbers.
    float v[4] = {1, 1, 1, 1};
    std::string err = ReadFloats(j, v, 3, 4);
    if (err.empty()) out = {v[0], v[1], v[2], v[3]};
    return err;
}

std::string FieldCodec<ObjectHandle>::Read(const Json& j, ObjectHandle& out, const FieldContext& ctx) {
    if (j.is_null()) {
        out = ObjectHandle();
        return "";
    }
    if (!j.is_string()) return "expected an object path";
    GameObject* o = ctx.ResolveObject(j.get<std::string>());
    if (!o) return "no object at path \"" + j.get<std::string>() + "\"";
    out = o->Handle();
    return "";
}

Json FieldCodec<ObjectHandle>::Write(const ObjectHandle& h) {
    GameObject* o = h.Get();
    // A handle that finds no object is written as null, which Read turns back into an empty
    // handle.
    return o ? Json(o->Path()) : Json(nullptr);
}

std::string FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, const FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected a template name";
    const std::string name = j.get<std::string>();
    // An empty name is accepted without a lookup and gives a reference with an empty name.
    if (!name.empty() && !ctx.TemplateExists(name)) return "no template \"" + name + "\"";
    out = {name};
    return "";
}

std::string FieldCodec<AssetRef>::Read(const Json& j, AssetRef& out, const FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected an asset path";
    const std::string path = j.get<std::string>();
    // As with templates, an empty path skips the lookup.
    if (!path.empty() && !ctx.AssetExists(path)) return "no asset \"" + path + "\"";
    out = {path};
    return "";
}

}  // namespace vantage
