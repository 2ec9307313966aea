/*
 * Keeps an object's components, active flag and layer, and follows Transform links for whatever
 * depends on the hierarchy. New components and changes of the active flag are stored first and
 * then reported to the World, so it sees the new state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace vantage {

ObjectHandle::ObjectHandle(const GameObject* object) : id_(object ? object->Id() : ObjectId{}) {}

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Out-of-range layers are clamped: 40 becomes 31 and -1 becomes 0.
void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& h : transform_.Children())
        if (GameObject* c = h.Get()) c->SetLayerRecursively(layer);
}

bool GameObject::ActiveInHierarchy() const {
    // One inactive object anywhere up the chain, this one included, is enough for false.
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move empties the pointer. It stays valid when the vector grows, since only
    // the owning pointers move.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(c);
}

bool GameObject::HasComponentSerial(uint64_t serial) const {
    // Component serials start at 1, so 0 matches none.
    if (serial == 0) return false;
    for (const auto& c : components_)
        if (c->Serial() == serial) return !c->IsDestroying();
    return false;
}

void GameObject::DontDestroyOnLoad() {
    transform_.SetParent(nullptr, true);
    survivesLoad_ = true;
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Builds from the leaf upwards, putting each parent in front: "Hand", "Arm/Hand",
    // "Body/Arm/Hand".
    for (const Transform* t = transform_.Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

}  // namespace vantage
