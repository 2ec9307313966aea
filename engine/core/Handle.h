#pragma once
// Handles that see "gone" instead of dangling: an object handle carries the world, the slot index
// and the generation of the object it was taken from; a component reference carries its object's
// handle and the component's serial number. A handle resolves only in its own world, so one kept
// past its runtime never reaches another runtime's object in the same slot.
#include <cstdint>

namespace vantage {

class GameObject;
class Component;

struct ObjectId {
    uint32_t world = 0;       // 0 is never a world's number
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live object's generation
    bool operator==(const ObjectId&) const = default;
};

class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(ObjectId id) : id_(id) {}
    ObjectHandle(const GameObject* object);  // NOLINT: implicit, like a pointer

    /// The live object, or nullptr when it is gone (destroyed, or never set).
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    bool operator==(const ObjectHandle& o) const { return id_ == o.id_; }

private:
    ObjectId id_;
};

/// A weak reference to a component of type T.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* component);  // NOLINT: implicit, like a pointer
    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return serial_ == o.serial_; }
    ObjectHandle Object() const { return object_; }

private:
    ObjectHandle object_;
    uint64_t serial_ = 0;
    T* pointer_ = nullptr;
};

}  // namespace vantage
