/*
 * Collects the motorless hinges from freshly cloned parts and passes them to the hinge modifiers
 * on the target objects. The hinges are gathered first, so that every modifier receives the same
 * list in the same order.
 */
#include "ride/rigging/AssignClonedHingesToHingeListModifier.h"

#include "engine/core/Living.h"
#include "engine/physics/HingeJoint.h"

void AssignClonedHingesToHingeListModifier::Describe(engine::Fields<AssignClonedHingesToHingeListModifier>& fields)
{
    fields.Optional("listModifierTargets", &AssignClonedHingesToHingeListModifier::listModifierTargets);
    fields.Optional("specificObjectTag", &AssignClonedHingesToHingeListModifier::specificObjectTag);
}

void AssignClonedHingesToHingeListModifier::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    std::vector<engine::HingeJoint*> hinges;
    for (const engine::Transform& clone : engine::Living(clones)) {
        for (engine::HingeJoint* hinge : clone.FindAllInChildren<engine::HingeJoint>()) {
            // The motor is checked just once, at cloning; a hinge whose motor is switched on later
            // stays with the modifiers.
            if (!hinge->UsesMotor() && (specificObjectTag.empty() || hinge->GetObject().Tag() == specificObjectTag))
                hinges.push_back(hinge);
        }
    }
    for (const engine::Object& target : engine::Living(listModifierTargets)) {
        target.ForEachComponent<IHingeJointListModifier>([&](IHingeJointListModifier& modifier) {
            for (engine::HingeJoint* hinge : hinges)
                modifier.AddHinge(*hinge);
        });
    }
}
