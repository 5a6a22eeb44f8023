#include "foundation/core/TransformLookAtTransform.h"

void TransformLookAtTransform::Describe(engine::Fields<TransformLookAtTransform>& fields)
{
    fields.Optional("target", &TransformLookAtTransform::target);
    fields.Optional("inFixedUpdate", &TransformLookAtTransform::inFixedUpdate);
    fields.Operation("force", &TransformLookAtTransform::force);
}

void TransformLookAtTransform::doLookAt()
{
    if (target)
        GetTransform().LookAt(target->Position());
}

void TransformLookAtTransform::OnFrame()
{
    if (!inFixedUpdate)
        doLookAt();
}

void TransformLookAtTransform::OnPhysicsStep()
{
    if (inFixedUpdate)
        doLookAt();
}
