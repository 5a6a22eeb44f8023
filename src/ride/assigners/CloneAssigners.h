#pragma once

#include "ride/constraints/CompositeConstraints.h"
#include "ride/rigging/CloneHandlers.h"

class DampenHingesWhenMotorStandby;
class DeactivateNashMeshObstaclesWhenConstraint;
class RandomTransformTranslation;

/// Hands every navigation obstacle of the clones, inactive ones too, to the component that switches them.
class AssignCloneToNavmeshObstacleDeactivator : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignCloneToNavmeshObstacleDeactivator>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<DeactivateNashMeshObstaclesWhenConstraint> deactivator;
};

/// Hands over only the first active obstacle of each clone.
class AssignClonedObstaclesToDeactivator : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignClonedObstaclesToDeactivator>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<DeactivateNashMeshObstaclesWhenConstraint> deactivator;
};

/// Adds the clones' counterparts of one constraint to a composite: those of exactly its class and object name.
class AssignClonedConstraintsToComposite : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignClonedConstraintsToComposite>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<rides::AbstractRideConstraint> constraintToCopy;
    engine::Ref<rides::RideConstraintCompositeOR> composite;
};

/// Hands the hinge on each clone's own object to a standby damper.
class AssignClonesToHingeDamper : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignClonesToHingeDamper>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<DampenHingesWhenMotorStandby> damper;
};

/// Has each clone's first box collider shifted at random, and with it the centre of mass of its body.
class AssignClonesToWeightRandomizer : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignClonesToWeightRandomizer>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<RandomTransformTranslation> randomizer;
};
