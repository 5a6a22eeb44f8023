#pragma once

#include "foundation/core/SteppedHelper.h"

/// Spins its object at a steady speed, with no operator.
class ContinuousRotation : public SteppedHelper {
public:
    static void Describe(engine::Fields<ContinuousRotation>& fields);

protected:
    void doStep() override;

private:
    /// In local space.
    engine::Vector3 axis;
    /// In degrees per second, for an axis of length 1.
    float speed = 1;
};
