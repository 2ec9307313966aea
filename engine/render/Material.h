#pragma once
// What a surface looks like: a colour times an optional texture. Renderers hold materials by
// shared pointer; a renderer's own instance (Renderer::GetMaterial) is a copy that no other
// renderer sees.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace vantage {

class Material {
public:
    Material() = default;
    explicit Material(Color c, std::shared_ptr<Texture> t = nullptr) : color(c), texture(std::move(t)) {}

    std::string name;
    Color color = Color::White();
    /// nullptr draws untextured.
    std::shared_ptr<Texture> texture;
    /// Lit by the sun and ambient light, or drawn in its plain colour (billboards, sprites).
    bool unlit = false;

    bool IsTransparent() const { return color.a < 0.999f || (texture && texture->HasTranslucency()); }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
};

}  // namespace vantage
