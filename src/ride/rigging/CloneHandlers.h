#pragma once

#include "engine/core/Ref.h"

namespace engine {
class HingeJoint;
class Transform;
} // namespace engine

/// A component inside a cloned part that learns which copy it is in.
class IClonedInstanceHandler {
public:
    virtual ~IClonedInstanceHandler() = default;
    /// `index` counts from 0.
    virtual void clonedInstance(int index, int total) = 0;
};

/// A component on or below a cloner's object that is told once of all copies, and wires them into the ride.
/// It may hear of them before it has woken.
class IClonedInstancesHandler {
public:
    virtual ~IClonedInstancesHandler() = default;
    virtual void clonedInstances(const engine::Refs<engine::Transform>& clones) = 0;
};

/// A component that keeps a list of hinges, and takes those of cloned parts into it.
class IHingeJointListModifier {
public:
    virtual ~IHingeJointListModifier() = default;
    virtual void AddHinge(engine::HingeJoint& hinge) = 0;
};
