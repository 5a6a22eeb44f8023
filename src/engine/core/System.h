#pragma once

namespace engine {

/// A service that takes part in every frame. The steps are listed in the order in which a frame runs them;
/// within one step, systems run in the order in which they were first used.
class System {
public:
    virtual ~System() = default;

    /// Devices are read.
    virtual void OnInput() {}
    /// The interface gets the pointer and the keys.
    virtual void OnInterfaceInput() {}
    /// The 3D scene gets what the interface left. The components' frame callbacks and the routines follow.
    virtual void OnSceneInput() {}
    virtual void OnTweens() {}
    virtual void OnNavigation() {}
    virtual void OnAnimation() {}
    /// Once a frame, also when no physics step is due.
    virtual void OnBeforePhysics() {}
    /// Once a physics step, after the components' physics callbacks.
    virtual void OnPhysicsStep() {}
    /// Once a frame. The components' late callbacks follow.
    virtual void OnAfterPhysics() {}
    virtual void OnLayout() {}
    virtual void OnSound() {}
    virtual void OnDraw() {}
    /// After the frame's destructions.
    virtual void OnFrameEnd() {}
};

} // namespace engine
