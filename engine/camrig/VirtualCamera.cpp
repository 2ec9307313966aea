/*
 * Going live stamps a camera with a rising number and puts it in one list shared by all worlds;
 * going off takes it out. Winner scans that list for one world's camera and reads the stamps to
 * break ties. UpdatePose works from the targets alone and does not use the list.
 */
#include "engine/camrig/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/EnabledList.h"

namespace vantage {

namespace {
uint64_t nextLiveOrder = 1;
}

void VirtualCamera::OnEnable() {
    liveSince_ = nextLiveOrder++;
    EnabledList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

const std::vector<VirtualCamera*>& VirtualCamera::AllLive() { return EnabledList<VirtualCamera>::Items(); }

VirtualCamera* VirtualCamera::Winner(const World& world) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : AllLive()) {
        // The list spans worlds, so other worlds' cameras are skipped, as are those already being
        // destroyed.
        if (&v->gameObject().GetWorld() != &world || v->IsDestroying()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->liveSince_ > best->liveSince_))
            best = v;
    }
    return best;
}

void VirtualCamera::UpdatePose() {
    Transform& t = transform();
    if (GameObject* f = follow.Get()) {
        const Transform& ft = f->transform();
        const Vec3 offset = followInTargetSpace ? ft.Rotation() * followOffset : followOffset;
        t.SetPosition(ft.Position() + offset);
    }
    if (GameObject* l = lookAt.Get()) {
        // Measured after the follow move above, so the turn aims from the new position. A target
        // within 1e-5 gives no usable direction and leaves the rotation alone.
        const Vec3 towards = l->transform().Position() + lookAtOffset - t.Position();
        if (glm::length(towards) > 1e-5f) t.SetRotation(math::LookRotation(towards));
    }
}

}  // namespace vantage
