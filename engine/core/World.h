#pragma once
// Every live scene object, in slots with generations, plus the update order of components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchStack.h"

namespace vantage {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new active root object. Inside a build batch its components wake at EndBuild.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// The live object `id` names, or nullptr: destroyed, its slot reused, or of another world.
    GameObject* Resolve(ObjectId id) const;
    /// This world's number, unique among the worlds of the process.
    uint32_t Number() const { return number_; }

    /// Destroys at the end of the frame (children too). Safe to call twice or on nullptr.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Destroys now; for loaders that refuse what they built, and for tear-down.
    void DestroyImmediate(GameObject* object);
    /// Runs the deferred destructions of this frame.
    void FlushDestroyed();

    /// While a build is open, components added to active objects wait; EndBuild wakes all of
    /// them (every Awake first, then every OnEnable), so references set by a loader are in
    /// place before any Awake. Builds nest.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    std::vector<GameObject*> Roots() const;
    /// First active object with this name; a name with '/' is a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    /// Object at a path from a root ("Level1/Enemies/E3"), active or not.
    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o && !o->IsDestroying() && (includeInactive || o->ActiveInHierarchy()))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObjectOfType<T>(includeInactive, [&](T& t) { out.push_back(&t); });
        return out;
    }
    /// Calls `visit(T&)` for each of them in the same order, collecting nothing (per-frame code):
    /// the visit must not create or destroy objects or components.
    template <typename T, typename Visit>
    void ForEachObjectOfType(bool includeInactive, Visit visit) const {
        for (const auto& o : objects_)
            if (o && !o->IsDestroying() && (includeInactive || o->ActiveInHierarchy()))
                for (const auto& c : o->Components())
                    if (!c->IsDestroying())
                        if (auto* t = dynamic_cast<T*>(c.get())) visit(*t);
    }
    size_t ObjectCount() const;
    /// Objects made plus objects destroyed so far: a frame that changes it built or tore down
    /// something (which takes or gives back memory), unlike a steady frame of play.
    uint64_t ObjectTurnover() const { return turnover_; }

    /// Destroys every object that does not survive scene loads, at once.
    void UnloadScene();
    /// Destroys everything, at once.
    void Clear();

    // Frame phases, called by the runtime.
    void StartPending();
    void UpdateAll();
    void FixedUpdateAll();
    void LateUpdateAll();

    // Called by GameObject and Component.
    void OnComponentAttached(Component& c);
    void RefreshActivation(GameObject& root);
    void OnComponentEnabledChanged(Component& c);

private:
    void Enable(Component& c);
    void Disable(Component& c);
    void Wake(Component& c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    static void MarkDestroying(GameObject& root);
    void CompactUpdateList();

    const uint32_t number_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Component*> updateList_;  // nulls are compacted at frame end
    std::vector<Component*> pendingStart_;
    std::vector<ObjectHandle> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Component*> buildPending_;
    uint64_t turnover_ = 0;
    int buildDepth_ = 0;
    bool updateListHasHoles_ = false;
    // Working lists of activation, start and destruction, kept from call to call.
    using ComponentRefs = std::vector<std::pair<ObjectHandle, uint64_t>>;
    ScratchStack<std::vector<GameObject*>> subtrees_;
    ScratchStack<ComponentRefs> componentRefs_;
    ScratchStack<std::vector<Component*>> componentLists_;
    ScratchStack<std::vector<ObjectHandle>> handleLists_;
};

}  // namespace vantage
