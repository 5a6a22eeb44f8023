/*
 * Hands the constraints found in cloned parts to a composite, so that its answer covers the clones
 * too. All the work is in the template's clonedInstances; the classes below it only choose T.
 */
#pragma once

#include "ride/constraints/CompositeConstraints.h"
#include "ride/constraints/HingeConstraints.h"
#include "ride/constraints/RotationConstraints.h"

/// Appends every constraint of class `T` in cloned parts to a composite, behind its authored children.
template <class T>
class GenericConstraintCompositeFiller : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<GenericConstraintCompositeFiller>& fields)
    {
        fields.Required("compositeToFill", &GenericConstraintCompositeFiller::compositeToFill);
    }

    // Nothing filters duplicates: passing the same clones twice lists their constraints twice.
    void clonedInstances(const engine::Refs<engine::Transform>& clones) override
    {
        for (const engine::Transform* clone : clones) {
            for (T* constraint : clone->FindAllInChildren<T>())
                compositeToFill->listOfConstraints.push_back(constraint);
        }
    }

private:
    // An AND composite fits here as well, since it derives from the OR one; each constraint added
    // is then one more that has to apply.
    engine::Ref<rides::RideConstraintCompositeOR> compositeToFill;
};

class HingeJointAngleInBoundsConstraintFiller
    : public GenericConstraintCompositeFiller<rides::HingeJointAngleInBoundsConstraint> {};

namespace Orvane::Simulations::Rides::RideControl::Constraints {

class RelativeLocalEulerBelowThreshold_RideConstraintFiller
    : public GenericConstraintCompositeFiller<RelativeLocalEulerBelowThreshold> {};

} // namespace Orvane::Simulations::Rides::RideControl::Constraints
