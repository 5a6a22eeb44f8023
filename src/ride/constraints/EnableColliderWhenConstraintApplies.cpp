/*
 * Copies the constraint's answer to the collider in each OnFrame, so a state set elsewhere lasts
 * only until the next one.
 */
#include "ride/constraints/EnableColliderWhenConstraintApplies.h"

#include "engine/physics/Collider.h"

void EnableColliderWhenConstraintApplies::Describe(engine::Fields<EnableColliderWhenConstraintApplies>& fields)
{
    fields.Required("colliderToDisable", &EnableColliderWhenConstraintApplies::colliderToDisable);
    fields.Required("constraint", &EnableColliderWhenConstraintApplies::constraint);
}

void EnableColliderWhenConstraintApplies::OnFrame()
{
    colliderToDisable->SetEnabled(constraint->Applies());
}
