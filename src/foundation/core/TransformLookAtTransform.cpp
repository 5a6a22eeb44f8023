/*
 * Turns the object to the target's current position, both from the inherited step and on the
 * `force` operation.
 */
#include "foundation/core/TransformLookAtTransform.h"

void TransformLookAtTransform::Describe(engine::Fields<TransformLookAtTransform>& fields)
{
    // Adds the base's field, which chooses the frame or physics step.
    fields.Inherit<SteppedHelper>();
    fields.Optional("target", &TransformLookAtTransform::target);
    fields.Operation("force", &TransformLookAtTransform::force);
}

void TransformLookAtTransform::doLookAt()
{
    if (target)
        GetTransform().LookAt(target->Position());
}
