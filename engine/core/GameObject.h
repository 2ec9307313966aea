#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace vantage {

class World;

class GameObject {
public:
    GameObject(World& world, ObjectId id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Collision and camera layer, 0..31 (values outside are clamped).
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    ObjectId Id() const { return id_; }
    ObjectHandle Handle() const { return ObjectHandle(id_); }
    World& GetWorld() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active in the hierarchy: this object and all its ancestors are active.
    bool ActiveInHierarchy() const;
    /// Activation wakes, enables and disables the components of the whole subtree at once.
    void SetActive(bool active);

    /// Adds a component; it wakes and is enabled at once when the object is active (or at the end
    /// of a scene or template load that is building it).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// The first of them for which `pred(T&)` holds, or nullptr; collects nothing.
    template <typename T, typename Pred>
    T* FindComponent(Pred pred) const;
    /// Calls `visit(T&)` for each of them, collecting nothing (the visit must not add or remove
    /// components).
    template <typename T, typename Visit>
    void ForEachComponent(Visit visit) const;
    /// This object first, then descendants depth-first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Calls `visit(T&)` for each of them in the same order, collecting nothing (per-frame code):
    /// the visit must not add or remove objects or components.
    template <typename T, typename Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit visit) const;
    /// This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool HasComponentSerial(uint64_t serial) const;

    /// Kept alive across scene loads (roots only; a child is moved to the root first).
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const { return survivesLoad_; }
    /// Pending destruction at the end of this frame.
    bool IsDestroying() const { return destroying_; }
    /// The name of the scene that created it ("" for objects built in code).
    const std::string& SceneName() const { return sceneName_; }
    void SetSceneName(std::string s) { sceneName_ = std::move(s); }
    /// Path of names from the root, "A/B/C".
    std::string Path() const;

private:
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);

    World* world_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string sceneName_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool survivesLoad_ = false;
    bool destroying_ = false;
    uint64_t creationOrder_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vantage

#include "engine/core/Component.h"

namespace vantage {

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T, typename Pred>
T* GameObject::FindComponent(Pred pred) const {
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get()); t && pred(*t)) return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& h : transform_.Children())
        if (GameObject* child = h.Get())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T, typename Visit>
void GameObject::ForEachComponent(Visit visit) const {
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) visit(*t);
}

template <typename T, typename Visit>
void GameObject::ForEachComponentInChildren(bool includeInactive, Visit visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    ForEachComponent<T>(visit);
    for (const auto& h : transform_.Children())
        if (GameObject* child = h.Get()) child->ForEachComponentInChildren<T>(includeInactive, visit);
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachComponentInChildren<T>(includeInactive, [&](T& t) { out.push_back(&t); });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

template <typename T>
Ref<T>::Ref(T* component) {
    if (component) {
        object_ = component->gameObject().Handle();
        serial_ = component->Serial();
        pointer_ = component;
    }
}

template <typename T>
T* Ref<T>::Get() const {
    GameObject* o = object_.Get();
    if (!o || !o->HasComponentSerial(serial_)) return nullptr;
    return pointer_;
}

}  // namespace vantage
