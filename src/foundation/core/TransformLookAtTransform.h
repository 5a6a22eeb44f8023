#pragma once

#include "foundation/core/SteppedHelper.h"

/// Keeps its object turned towards a target, upright. Without a target it stays as it is.
class TransformLookAtTransform : public SteppedHelper {
public:
    static void Describe(engine::Fields<TransformLookAtTransform>& fields);

    /// Turns now.
    void force() { doLookAt(); }

    engine::Ref<engine::Transform> target;

protected:
    virtual void doLookAt();

    void doStep() final { doLookAt(); }
};
