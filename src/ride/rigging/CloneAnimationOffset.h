#pragma once

#include "ride/rigging/CloneToTransforms.h"

/// Spreads the looping animations of cloned parts evenly over one loop. A source that is kept leads at 0.
class CloneAnimationOffset : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<CloneAnimationOffset>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<CloneToTransforms> cloner;
};
