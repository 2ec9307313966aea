#include "engine/render/Visibility.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vantage {

void Visibility::Update(World& world, float aspect) {
    struct View {
        Frustum frustum;
        int mask;
    };
    std::vector<View> views;
    for (Camera* c : Camera::AllEnabled())
        if (&c->gameObject().GetWorld() == &world && !c->gameObject().IsDestroying())
            views.push_back({c->GetFrustum(aspect), c->cullingMask});

    std::vector<ObjectHandle> hidden;
    // Callbacks may enable or disable renderers: walk a copy.
    const std::vector<Renderer*> renderers = Renderer::All();
    for (Renderer* r : renderers) {
        GameObject& o = r->gameObject();
        if (&o.GetWorld() != &world) continue;
        bool seen = false;
        if (!o.IsDestroying() && !r->IsDestroying()) {
            const int bit = 1 << (o.Layer() & 31);
            const Bounds& b = r->CachedWorldBounds();
            for (const View& v : views)
                if ((v.mask & bit) && v.frustum.Intersects(b)) {
                    seen = true;
                    break;
                }
        }
        if (r->visible_ && !seen && !o.IsDestroying() &&
            std::find(hidden.begin(), hidden.end(), o.Handle()) == hidden.end())
            hidden.push_back(o.Handle());
        r->visible_ = seen;
    }

    for (const ObjectHandle& h : hidden) {
        GameObject* o = h.Get();
        if (!o || o->IsDestroying()) continue;
        // Components added by a callback hear nothing this time.
        std::vector<std::pair<uint64_t, Component*>> targets;
        for (const auto& c : o->Components()) targets.emplace_back(c->Serial(), c.get());
        for (auto& [serial, c] : targets) {
            GameObject* live = h.Get();  // a callback may have destroyed it outright
            if (!live) break;
            if (live->HasComponentSerial(serial) && c->IsActiveAndEnabled()) c->OnBecameInvisible();
        }
    }
}

}  // namespace vantage
