/*
 * Each pass takes a frustum and culling mask from every enabled camera of one world, tests that
 * world's renderers against them and stores the answer in each renderer's visible_ flag. Objects
 * with a renderer whose flag drops are queued as handles, and their components are told only after
 * the walk, because a callback may destroy objects or change the renderer list.
 */
#include "engine/render/Visibility.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vantage {

void Visibility::Update(World& world, float aspect) {
    views_.clear();
    Camera::AllEnabled(cameras_);
    for (Camera* c : cameras_)
        if (&c->gameObject().GetWorld() == &world && !c->gameObject().IsDestroying())
            views_.push_back({c->GetFrustum(aspect), c->cullingMask});

    hidden_.clear();
    // Nothing here enables or disables a renderer (the callbacks come after the walk).
    for (Renderer* r : Renderer::All()) {
        GameObject& o = r->gameObject();
        if (&o.GetWorld() != &world) continue;
        bool seen = false;
        if (!o.IsDestroying() && !r->IsDestroying()) {
            // The layer picks one bit of the mask: layer 5 gives 1 << 5 = 32. The & 31 keeps the
            // shift inside an int's 32 bits.
            const int bit = 1 << (o.Layer() & 31);
            const Bounds& b = r->CachedWorldBounds();
            for (const View& v : views_)
                if ((v.mask & bit) && v.frustum.Intersects(b)) {
                    seen = true;
                    break;
                }
        }
        // visible_ still holds the last pass's answer here, so this test must come before the
        // assignment below.
        if (r->visible_ && !seen && !o.IsDestroying() &&
            std::find(hidden_.begin(), hidden_.end(), o.Handle()) == hidden_.end())
            hidden_.push_back(o.Handle());
        r->visible_ = seen;
    }

    for (const ObjectHandle& h : hidden_) {
        GameObject* o = h.Get();
        if (!o || o->IsDestroying()) continue;
        // Components added by a callback hear nothing this time.
        targets_.clear();
        for (const auto& c : o->Components()) targets_.emplace_back(c->Serial(), c.get());
        // The serial is looked up on the live object before the stored pointer is used, since an
        // earlier callback may have removed that component.
        for (auto& [serial, c] : targets_) {
            GameObject* live = h.Get();  // a callback may have destroyed it outright
            if (!live) break;
            if (live->HasComponentSerial(serial) && c->IsActiveAndEnabled()) c->OnBecameInvisible();
        }
    }
}

}  // namespace vantage
