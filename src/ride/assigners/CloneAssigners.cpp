/*
 * Passes parts of newly cloned transforms on to components that work on a whole group of them.
 * Each class is given its target as a required field, then searches the clones in clonedInstances
 * and appends what it finds. The obstacle, constraint and weight lists are appended to without a
 * look for duplicates, so handing over the same clones twice enters them twice. The classes differ
 * in how deep they search, and in whether a clone without a match is logged or passed over.
 */
#include "ride/assigners/CloneAssigners.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "ride/constraints/DeactivateNashMeshObstaclesWhenConstraint.h"
#include "ride/helpers/HingeHelpers.h"
#include "ride/helpers/RandomTransformTranslation.h"

void AssignCloneToNavmeshObstacleDeactivator::Describe(engine::Fields<AssignCloneToNavmeshObstacleDeactivator>& fields)
{
    fields.Required("deactivator", &AssignCloneToNavmeshObstacleDeactivator::deactivator);
}

void AssignCloneToNavmeshObstacleDeactivator::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    // One clone can add several entries or none: two clones with three obstacles each add six.
    for (const engine::Transform* clone : clones)
        std::ranges::copy(clone->FindAllInChildren<engine::NavObstacle>(engine::Include::Inactive),
                          std::back_inserter(deactivator->Obstacles()));
}

void AssignClonedObstaclesToDeactivator::Describe(engine::Fields<AssignClonedObstaclesToDeactivator>& fields)
{
    fields.Required("deactivator", &AssignClonedObstaclesToDeactivator::deactivator);
}

void AssignClonedObstaclesToDeactivator::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    for (const engine::Transform* clone : clones) {
        // A clone without a match is skipped silently, whereas the hinge and weight versions below
        // log an error.
        if (auto* obstacle = clone->FindInChildren<engine::NavObstacle>())
            deactivator->Obstacles().emplace_back(obstacle);
    }
}

void AssignClonedConstraintsToComposite::Describe(engine::Fields<AssignClonedConstraintsToComposite>& fields)
{
    fields.Required("constraintToCopy", &AssignClonedConstraintsToComposite::constraintToCopy);
    fields.Required("composite", &AssignClonedConstraintsToComposite::composite);
}

void AssignClonedConstraintsToComposite::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    for (const engine::Transform* clone : clones) {
        for (rides::AbstractRideConstraint* constraint : clone->FindAllInChildren<rides::AbstractRideConstraint>()) {
            // Both tests must hold. The class must be identical, so a constraint of a derived
            // class does not match, and the name tells apart several constraints of one class
            // within a clone. A clone's object must therefore keep the name of the original; once
            // renamed, its constraint is left out without a message.
            if (constraint->GetClass() == constraintToCopy->GetClass() &&
                constraint->Name() == constraintToCopy->Name())
                composite->listOfConstraints.emplace_back(constraint);
        }
    }
}

void AssignClonesToHingeDamper::Describe(engine::Fields<AssignClonesToHingeDamper>& fields)
{
    fields.Required("damper", &AssignClonesToHingeDamper::damper);
}

void AssignClonesToHingeDamper::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    for (const engine::Transform* clone : clones) {
        // Only the clone's own object is searched, so a hinge on a child object counts as missing
        // and is logged.
        if (auto* hinge = clone->FindComponent<engine::HingeJoint>())
            damper->AddHinge(*hinge);
        else
            engine::Log::Error("{} has no hinge for the standby damper", clone->Path());
    }
}

void AssignClonesToWeightRandomizer::Describe(engine::Fields<AssignClonesToWeightRandomizer>& fields)
{
    fields.Required("randomizer", &AssignClonesToWeightRandomizer::randomizer);
}

void AssignClonesToWeightRandomizer::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    for (const engine::Transform* clone : clones) {
        // The transform stored is that of the object holding the collider, which may be a child,
        // so the clone's root need not be the one that moves.
        if (const auto* weight = clone->FindInChildren<engine::BoxCollider>())
            randomizer->transformsToTranslate.emplace_back(weight->GetTransform());
        else
            engine::Log::Error("{} has no box collider for the weight randomizer", clone->Path());
    }
}
