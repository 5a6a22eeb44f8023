#include "ride/elements/ContinuousRotation.h"

void ContinuousRotation::Describe(engine::Fields<ContinuousRotation>& fields)
{
    fields.Optional("axis", &ContinuousRotation::axis);
    fields.Optional("inFixedUpdate", &ContinuousRotation::inFixedUpdate);
    fields.Optional("speed", &ContinuousRotation::speed);
}

void ContinuousRotation::OnFrame()
{
    if (!inFixedUpdate)
        turn();
}

void ContinuousRotation::OnPhysicsStep()
{
    if (inFixedUpdate)
        turn();
}

void ContinuousRotation::turn()
{
    GetTransform().Rotate(axis * (speed * engine::Time::Delta()));
}
