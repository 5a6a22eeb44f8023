#pragma once

#include "ride/constraints/AbstractRideConstraint.h"

namespace engine {
class Collider;
}

/// Keeps a collider enabled exactly while a constraint applies: a barrier around a ride that runs.
class EnableColliderWhenConstraintApplies : public engine::Component {
public:
    static void Describe(engine::Fields<EnableColliderWhenConstraintApplies>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Collider> colliderToDisable;
    engine::Ref<rides::AbstractRideConstraint> constraint;
};
