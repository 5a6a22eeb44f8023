/*
 * Keeps chosen axes of a local rotation or position from changing, by joining a held vector and a
 * new one axis by axis. The look-at component takes its held angles just before each look, while
 * the two late locks take theirs once at start and put them back in every late frame.
 */
#include "ride/helpers/AxisLocks.h"

#include "ride/helpers/PickAxes.h"

void LockableTransformLookAtTransform::Describe(engine::Fields<LockableTransformLookAtTransform>& fields)
{
    fields.Inherit<TransformLookAtTransform>();
    fields.Optional("lockXRotation", &LockableTransformLookAtTransform::lockXRotation);
    fields.Optional("lockYRotation", &LockableTransformLookAtTransform::lockYRotation);
    fields.Optional("lockZRotation", &LockableTransformLookAtTransform::lockZRotation);
}

void LockableTransformLookAtTransform::doLookAt()
{
    engine::Transform& transform = GetTransform();
    // This has to be read before the base call, which turns the transform about all axes.
    const engine::Vector3 before = transform.LocalEulerAngles();
    TransformLookAtTransform::doLookAt();
    // With only X locked, angles of (10, 20, 0) before and (30, 50, 5) after the look end as (10,
    // 50, 5).
    transform.SetLocalEulerAngles(
        PickAxes(lockXRotation, lockYRotation, lockZRotation, before, transform.LocalEulerAngles()));
}

void AbstractAxisLock::Describe(engine::Fields<AbstractAxisLock>& fields)
{
    fields.Optional("lockX", &AbstractAxisLock::lockX);
    fields.Optional("lockY", &AbstractAxisLock::lockY);
    fields.Optional("lockZ", &AbstractAxisLock::lockZ);
}

engine::Vector3 AbstractAxisLock::withLocked(engine::Vector3 locked, engine::Vector3 free) const
{
    return PickAxes(lockX, lockY, lockZ, locked, free);
}

void LockedLocalEulerAngles::OnStart()
{
    // Whatever has turned the object before this point is part of the held angles.
    localEulersAtBeginning = GetTransform().LocalEulerAngles();
}

void LockedLocalEulerAngles::OnLateFrame()
{
    GetTransform().SetLocalEulerAngles(withLocked(localEulersAtBeginning, GetTransform().LocalEulerAngles()));
}

void LockedLocalPosition::OnStart()
{
    localPosAtBeginning = GetTransform().LocalPosition();
}

void LockedLocalPosition::OnLateFrame()
{
    // The free axes are read afresh here, so they keep this frame's movement.
    GetTransform().SetLocalPosition(withLocked(localPosAtBeginning, GetTransform().LocalPosition()));
}
