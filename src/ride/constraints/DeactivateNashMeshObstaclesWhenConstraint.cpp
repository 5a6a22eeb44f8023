/*
 * Asks the constraint in each OnFrame and switches the obstacles only when the first living one
 * differs from the answer.
 */
#include "ride/constraints/DeactivateNashMeshObstaclesWhenConstraint.h"

#include "engine/core/Living.h"
#include "engine/navigation/NavObstacle.h"

void DeactivateNashMeshObstaclesWhenConstraint::Describe(
    engine::Fields<DeactivateNashMeshObstaclesWhenConstraint>& fields)
{
    using Self = DeactivateNashMeshObstaclesWhenConstraint;
    fields.Optional("obstacles", &Self::obstacles);
    fields.Required("constraintThatShouldApplyToActivateObstacles",
                    &Self::constraintThatShouldApplyToActivateObstacles);
}

void DeactivateNashMeshObstaclesWhenConstraint::OnFrame()
{
    const bool applies = constraintThatShouldApplyToActivateObstacles->Applies();
    auto living = engine::Living(obstacles);
    // The test for an empty list must come first, because front() needs an element.
    if (living.empty() || living.front().IsEnabled() == applies)
        return;
    for (engine::NavObstacle& obstacle : living)
        obstacle.SetEnabled(applies);
}
