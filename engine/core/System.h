#pragma once
// A module of the runtime (physics, animation, camera rig, drawing, the settings store, scene
// changes) that takes part in the frame. Hooks run in ascending order of `Order()`.
namespace vantage {

class System {
public:
    virtual ~System() = default;
    virtual int Order() const { return 0; }
    /// After the main-thread queue is drained; input is polled here.
    virtual void OnFrameStart() {}
    /// One fixed step of `dt` seconds of scaled time (physics, trigger contacts).
    virtual void OnFixedStep(float dt) {}
    /// After Update and the routines, before LateUpdate.
    virtual void OnAfterUpdate() {}
    /// After LateUpdate: camera rig, animation, visibility.
    virtual void OnLateFrame() {}
    /// After the destroyed objects are gone: scene changes finish here.
    virtual void OnEndOfFrame() {}
    /// Drawing: 3D then widgets.
    virtual void OnDraw() {}
    /// Last: the settings store commits.
    virtual void OnFrameCommitted() {}
    /// The scene's objects are about to be destroyed by a scene change.
    virtual void OnSceneUnloading() {}
};

}  // namespace vantage
