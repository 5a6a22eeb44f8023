#pragma once

#include "engine/scene/Component.h"

/// Keeps its object turned towards a target, upright. Without a target it stays as it is.
class TransformLookAtTransform : public engine::Component {
public:
    static void Describe(engine::Fields<TransformLookAtTransform>& fields);

    /// Turns now.
    void force() { doLookAt(); }

    engine::Ref<engine::Transform> target;
    /// Turns in each physics step instead of each frame.
    bool inFixedUpdate = false;

protected:
    virtual void doLookAt();

    void OnFrame() override;
    void OnPhysicsStep() override;
};
