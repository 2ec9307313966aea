/*
 * Owns the scene objects in reusable slots and takes their components through Awake, OnEnable,
 * Start, the update calls, OnDisable and OnDestroy. Activity changes arrive through
 * RefreshActivation, OnComponentAttached and OnComponentEnabledChanged, which lead to Wake, Enable
 * and Disable; between BeginBuild and EndBuild newly attached components are held back. Destroy
 * marks and queues, FlushDestroyed works the queues off, and DestroyNow tears a subtree down at
 * once. Handlers can call back into the world, so state flags are set before a handler runs and
 * working lists are leased per nesting depth.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace vantage {

namespace {
// Slots are reused, so a slot index says nothing about age; this counter gives searches a stable
// oldest-first order.
uint64_t nextCreationOrder = 1;
std::atomic<uint32_t> nextWorldNumber{1};
}

// CreateObject raises a slot's generation before issuing an id, which leaves 0 to mean an empty
// handle. Others resolve against the current runtime's world, and give null when there is no
// runtime.
GameObject* ObjectHandle::Get() const {
    if (id_.generation == 0) return nullptr;
    Runtime* r = Runtime::Current();
    return r ? r->GetWorld().Resolve(id_) : nullptr;
}

World::World() : number_(nextWorldNumber++) {}
World::~World() { Clear(); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(objects_.size());
        objects_.emplace_back();
        generations_.push_back(0);
    }
    // Raised here and again in DestroyNow: a new slot goes from 0 to 1 with its first object, to 2
    // when that is freed and to 3 with the next, so an old handle holding 1 no longer matches.
    const uint32_t generation = ++generations_[index];
    objects_[index] = std::make_unique<GameObject>(*this, ObjectId{number_, index, generation}, std::move(name));
    GameObject* o = objects_[index].get();
    o->creationOrder_ = nextCreationOrder++;
    ++turnover_;
    // Keeps the local values as they are, and refreshes activation under the new parent.
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

// The world number rejects ids issued by another world whose index and generation happen to match.
GameObject* World::Resolve(ObjectId id) const {
    if (id.world != number_ || id.index >= objects_.size() || generations_[id.index] != id.generation)
        return nullptr;
    return objects_[id.index].get();
}

size_t World::ObjectCount() const {
    return size_t(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return bool(o); }));
}

// ---- lifecycle ------------------------------------------------------------------------------

void World::Wake(Component& c) {
    if (c.awoken_ || c.destroying_) return;
    // Set before the handler, so an Awake that leads back here does not run a second time.
    c.awoken_ = true;
    c.Awake();
}

// Does nothing for a component that is already live, so OnEnable and OnDisable alternate.
void World::Enable(Component& c) {
    if (c.liveEnabled_ || c.destroying_) return;
    c.liveEnabled_ = true;
    // The entry stays in the list while the component is disabled, so enabling it again must not
    // add a second one; the update passes skip it through liveEnabled_.
    if (!c.inUpdateList_) {
        c.inUpdateList_ = true;
        updateList_.push_back(&c);
    }
    // A component disabled and enabled again before its Start is queued twice; StartPending drops
    // the repeat by testing started_.
    if (!c.started_) pendingStart_.push_back(&c);
    c.OnEnable();
}

void World::Disable(Component& c) {
    if (!c.liveEnabled_) return;
    c.liveEnabled_ = false;
    // Routines stop before OnDisable runs, so the handler already sees them ended. Delayed calls
    // are not cancelled by disabling.
    if (Scheduler* s = Scheduler::Current()) s->StopAll(&c);
    c.OnDisable();
}

void World::OnComponentAttached(Component& c) {
    // Held back until EndBuild, so that Awake finds the finished hierarchy instead of a half-built
    // one.
    if (Building()) {
        c.buildPending_ = true;
        buildPending_.push_back(&c);
        return;
    }
    GameObject& o = c.gameObject();
    if (!o.ActiveInHierarchy()) return;
    Wake(c);
    // Tested again because Awake may have disabled the component or deactivated its object.
    if (c.enabled_ && c.owner_ && o.ActiveInHierarchy()) Enable(c);
}

// While a component waits for EndBuild only its enabled_ flag counts, and EndBuild reads that
// itself. On an inactive object nothing happens until RefreshActivation.
void World::OnComponentEnabledChanged(Component& c) {
    if (c.buildPending_ || c.destroying_) return;
    if (!c.gameObject().ActiveInHierarchy()) return;
    if (c.enabled_) {
        // Does nothing if Awake already ran; otherwise Awake comes first and may switch the
        // component off again, hence the second test.
        Wake(c);
        if (c.enabled_) Enable(c);
    } else {
        Disable(c);
    }
}

// Parents come before their children, an order DestroyNow relies on when it frees the list in
// reverse.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (const auto& h : root.transform().Children())
        if (GameObject* c = h.Get()) CollectSubtree(*c, out);
}

void World::MarkDestroying(GameObject& root) {
    root.destroying_ = true;
    for (const auto& h : root.transform().Children())
        if (GameObject* c = h.Get()) MarkDestroying(*c);
}

void World::RefreshActivation(GameObject& root) {
    // Handlers may activate other objects: the lists are per depth.
    const auto subtree = subtrees_.Take();
    CollectSubtree(root, *subtree);
    // Every Awake of the subtree first, then the enables and disables.
    const auto leased = componentRefs_.Take();
    ComponentRefs& comps = *leased;
    // Components are noted by object handle and serial number instead of pointer, since a handler
    // in the loops below may destroy some of them.
    for (GameObject* o : *subtree)
        for (const auto& c : o->Components()) comps.emplace_back(o->Handle(), c->Serial());
    // Finds the component again just before use, and gives null if it has gone, is being destroyed
    // or still waits for EndBuild.
    auto live = [](const std::pair<ObjectHandle, uint64_t>& e) -> Component* {
        GameObject* o = e.first.Get();
        if (!o) return nullptr;
        for (const auto& c : o->Components())
            if (c->Serial() == e.second && !c->destroying_ && !c->buildPending_) return c.get();
        return nullptr;
    };
    // Awake depends on the object being active, not on the component being enabled.
    for (const auto& e : comps)
        if (Component* c = live(e); c && c->gameObject().ActiveInHierarchy()) Wake(*c);
    for (const auto& e : comps) {
        Component* c = live(e);
        if (!c) continue;
        // Worked out per component at its turn, because earlier handlers may have changed the
        // flags or the hierarchy.
        const bool should = c->enabled_ && c->gameObject().ActiveInHierarchy() &&
                            !c->gameObject().IsDestroying();
        if (should) {
            Enable(*c);
        } else {
            Disable(*c);
            // A disabled component's routines end with its object's activity too.
            if (!c->gameObject().ActiveInHierarchy())
                if (Scheduler* sch = Scheduler::Current()) sch->StopAll(c);
        }
    }
}

void World::BeginBuild() { ++buildDepth_; }

// Builds nest, and the outermost end alone releases the waiting components. An end without a begin
// is ignored.
void World::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    const auto leasedBatch = componentLists_.Take();
    std::vector<Component*>& batch = *leasedBatch;
    // Leaves the waiting list empty before any handler runs, so a build started by a handler
    // collects its own components.
    batch.swap(buildPending_);
    const auto leasedRefs = componentRefs_.Take();
    ComponentRefs& refs = *leasedRefs;
    // Flags are cleared for the whole batch first, so a handler that enables or disables a later
    // component takes effect. The pointers become handles and serials here, before any handler can
    // destroy one.
    for (Component* c : batch) {
        c->buildPending_ = false;
        refs.emplace_back(c->gameObject().Handle(), c->Serial());
    }
    auto live = [](const std::pair<ObjectHandle, uint64_t>& e) -> Component* {
        GameObject* o = e.first.Get();
        if (!o) return nullptr;
        for (const auto& c : o->Components())
            if (c->Serial() == e.second && !c->destroying_) return c.get();
        return nullptr;
    };
    for (const auto& e : refs)
        if (Component* c = live(e); c && c->gameObject().ActiveInHierarchy()) Wake(*c);
    // Starts after the last Awake of the batch, so an OnEnable can rely on its neighbours being
    // awake.
    for (const auto& e : refs)
        if (Component* c = live(e); c && c->enabled_ && c->gameObject().ActiveInHierarchy()) Enable(*c);
}

// ---- frame phases ---------------------------------------------------------------------------

void World::StartPending() {
    const auto leased = componentLists_.Take();
    std::vector<Component*>& batch = *leased;
    // Components enabled by a Start go to the emptied list and wait for the next call.
    batch.swap(pendingStart_);
    for (Component* c : batch) {
        if (!c) continue;  // destroyed while waiting
        // One that was disabled while waiting is dropped here; Enable queues it again later.
        if (!c->liveEnabled_ || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::UpdateAll() {
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        // A component enabled during this pass has not started yet, so its first Update comes
        // after a later StartPending. Objects marked by Destroy get no more updates even though
        // they still exist.
        if (c && c->liveEnabled_ && c->started_ && !c->owner_->destroying_) c->Update();
    }
}

void World::FixedUpdateAll() {
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c && c->liveEnabled_ && c->started_ && !c->owner_->destroying_) c->FixedUpdate();
    }
}

void World::LateUpdateAll() {
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c && c->liveEnabled_ && c->started_ && !c->owner_->destroying_) c->LateUpdate();
    }
}

// Erasing the nulls keeps the order of the rest, so components go on updating in the order they
// were first enabled.
void World::CompactUpdateList() {
    if (!updateListHasHoles_) return;
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    updateListHasHoles_ = false;
}

// ---- destruction ----------------------------------------------------------------------------

void World::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkDestroying(*object);
    pendingDestroy_.push_back(object->Handle());
}

void World::Destroy(Component* component) {
    // A component of an object already on its way out goes with its object.
    if (!component || component->destroying_ || component->gameObject().destroying_) return;
    pendingComponentDestroy_.push_back(component);
    // From here on Wake and Enable refuse the component, so it cannot come back to life before the
    // flush.
    component->destroying_ = true;
}

// Runs the closing handlers and removes the component from the world's lists, but does not free
// it; the caller owns that step. OnDestroy is skipped for a component that never had its Awake.
void World::DestroyComponentNow(Component* c) {
    c->destroying_ = true;
    if (c->liveEnabled_) {
        c->liveEnabled_ = false;
        if (Scheduler* s = Scheduler::Current()) s->StopAll(c);
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    // Comes after the handlers, so routines and delayed calls they started for this component are
    // dropped too.
    if (Scheduler* s = Scheduler::Current()) s->OwnerDestroyed(c);
    for (auto& u : updateList_)
        if (u == c) {
            u = nullptr;
            updateListHasHoles_ = true;
        }
    for (auto& p : pendingStart_)
        if (p == c) p = nullptr;
    buildPending_.erase(std::remove(buildPending_.begin(), buildPending_.end(), c), buildPending_.end());
    pendingComponentDestroy_.erase(
        std::remove(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), c),
        pendingComponentDestroy_.end());
}

void World::DestroyNow(GameObject* object) {
    const auto leased = subtrees_.Take();  // OnDestroy may destroy another object at once
    std::vector<GameObject*>& subtree = *leased;
    CollectSubtree(*object, subtree);
    // Marked before the first handler, so handlers see the whole subtree as leaving and cannot
    // enable parts of it again.
    for (GameObject* o : subtree) o->destroying_ = true;
    // Every OnDisable of the subtree, then every OnDestroy.
    for (GameObject* o : subtree)
        for (const auto& c : o->components_)
            if (c->liveEnabled_) {
                // Cleared here so that DestroyComponentNow below does not call OnDisable a second
                // time.
                c->liveEnabled_ = false;
                if (Scheduler* s = Scheduler::Current()) s->StopAll(c.get());
                c->OnDisable();
            }
    for (GameObject* o : subtree)
        for (const auto& c : o->components_) DestroyComponentNow(c.get());
    // Only the top object needs unlinking, as the others lose their parents in the same call.
    if (Transform* parent = object->transform().Parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object->Handle()), siblings.end());
    }
    // Free children first so no handle resolves to a half-destroyed object.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        ++turnover_;
        const ObjectId id = (*it)->Id();
        // The slot is emptied and its generation raised before the object is deleted, so handles
        // already resolve to null while its destructors run.
        std::unique_ptr<GameObject> doomed = std::move(objects_[id.index]);
        ++generations_[id.index];
        freeSlots_.push_back(id.index);
        doomed.reset();
    }
}

void World::DestroyImmediate(GameObject* object) {
    if (!object || !Resolve(object->Id())) return;
    DestroyNow(object);
    CompactUpdateList();
}

// Each round takes components before objects. After 64 rounds whatever is still queued stays for
// the next call, so handlers that keep destroying new objects cannot hang the frame.
void World::FlushDestroyed() {
    // OnDestroy may destroy more; run until nothing is left.
    for (int round = 0; round < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty());
         ++round) {
        const auto leasedComps = componentLists_.Take();
        std::vector<Component*>& comps = *leasedComps;
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) {
            GameObject& o = c->gameObject();
            if (!Resolve(o.Id())) continue;
            auto owned = [&] {
                return std::find_if(o.components_.begin(), o.components_.end(),
                                    [c](const auto& p) { return p.get() == c; });
            };
            // The component must still belong to its object, as an earlier handler may have
            // removed it.
            if (owned() == o.components_.end()) continue;
            DestroyComponentNow(c);
            auto it = owned();  // OnDestroy may have added components
            std::unique_ptr<Component> doomed = std::move(*it);
            o.components_.erase(it);
            // Deleted after the erase, so its destructor finds the object's list without it.
            doomed.reset();
        }
        const auto leasedObjs = handleLists_.Take();
        std::vector<ObjectHandle>& objs = *leasedObjs;
        objs.swap(pendingDestroy_);
        for (const auto& h : objs)
            if (GameObject* o = h.Get()) DestroyNow(o);
    }
    CompactUpdateList();
}

// Leaves out objects marked for destruction; sorted because reused slots put young objects among
// old ones.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o && !o->destroying_ && !o->transform().Parent()) roots.push_back(o.get());
    std::sort(roots.begin(), roots.end(),
              [](GameObject* a, GameObject* b) { return a->creationOrder_ < b->creationOrder_; });
    return roots;
}

// Leading slashes are ignored: "/Rig/Arm/Hand" looks for a root "Rig" and then asks it for
// "Arm/Hand". If several roots share the name, each is tried from the oldest until one has the
// rest of the path. Inactive objects are found too.
GameObject* World::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* r : Roots()) {
        if (r->Name() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// With a slash the name is a path from a root, without one it matches an object at any depth.
// Either way an inactive result gives null.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* o = FindByPath(nameOrPath);
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }
    GameObject* best = nullptr;
    // One pass that remembers the oldest match avoids building and sorting a list.
    for (const auto& o : objects_)
        if (o && !o->destroying_ && o->Name() == nameOrPath && o->ActiveInHierarchy())
            if (!best || o->creationOrder_ < best->creationOrder_) best = o.get();
    return best;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->destroying_ && o->Tag() == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    std::sort(out.begin(), out.end(),
              [](GameObject* a, GameObject* b) { return a->creationOrder_ < b->creationOrder_; });
    return out;
}

// Only roots are asked whether they survive; children share the fate of their root.
void World::UnloadScene() {
    FlushDestroyed();
    for (GameObject* r : Roots())
        if (!r->SurvivesSceneLoad() && Resolve(r->Id())) DestroyNow(r);
    CompactUpdateList();
}

void World::Clear() {
    FlushDestroyed();
    for (GameObject* r : Roots())
        if (Resolve(r->Id())) DestroyNow(r);
    // Objects already marked for destruction are not roots by Roots(); take them too.
    for (auto& o : objects_)
        if (o && !o->transform().Parent()) DestroyNow(o.get());
    CompactUpdateList();
    // Destroyed components left null entries in this list.
    pendingStart_.clear();
}

}  // namespace vantage
