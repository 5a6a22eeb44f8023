#pragma once

#include "engine/scene/Component.h"
#include "ride/rigging/CloneHandlers.h"

/// Hands the free hinges of cloned parts, those without a motor, to brakes, dampers and the like.
class AssignClonedHingesToHingeListModifier : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignClonedHingesToHingeListModifier>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    /// Every IHingeJointListModifier on these objects gets every hinge.
    engine::Refs<engine::Object> listModifierTargets;
    /// Unless it is empty, only hinges on objects with this tag are taken.
    std::string specificObjectTag;
};
