#pragma once
// The base of every behaviour. The world calls, in this order over a component's life:
// Awake (once, when its object is first active in the hierarchy), OnEnable/OnDisable (each time
// it becomes active or inactive in the hierarchy; OnDisable also before destruction), Start (once,
// before its first Update), Update and LateUpdate (every frame while active), OnDestroy.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace vantage {

class GameObject;
class Transform;
class Collider;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    uint64_t Serial() const { return serial_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return liveEnabled_; }
    bool IsDestroying() const { return destroying_; }

    /// The registered type name ("" when the class was never registered).
    const std::string& TypeName() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Timed routines owned by this component. They end when the component is disabled or
    // destroyed, or its object leaves the hierarchy's active part.
    /// Runs the routine at once up to its first wait. Refused (empty handle, warning) when the
    /// object is not active in the hierarchy; a disabled component on an active object may start
    /// one, and it runs until the object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed and repeating calls on the scaled clock, cancelled by name or all at once. They
    // keep running while the component is disabled and end when it is destroyed.
    void Invoke(const std::string& name, std::function<void()> call, float delaySeconds);
    void InvokeRepeating(const std::string& name, std::function<void()> call, float delaySeconds,
                         float periodSeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    /// A collider entered a trigger on this object (or one of its colliders is a trigger).
    virtual void OnTriggerEnter(Collider& other) {}
    /// The object's renderers are no longer seen by any camera.
    virtual void OnBecameInvisible() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    uint64_t serial_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool liveEnabled_ = false;
    bool destroying_ = false;
    bool buildPending_ = false;  // added inside a scene/template build: wakes at its end
    bool inUpdateList_ = false;
};

}  // namespace vantage
