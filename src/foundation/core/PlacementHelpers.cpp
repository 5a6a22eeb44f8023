/*
 * Components that correct where an object sits or how it is turned. Two of them write again in
 * each frame and so override what others set, while the other two act once and then destroy
 * themselves, leaving the object in place.
 */
#include "foundation/core/PlacementHelpers.h"

using namespace engine;

void FixedLocalPosition::Describe(Fields<FixedLocalPosition>& fields)
{
    fields.Optional("fixedLocalPos", &FixedLocalPosition::fixedLocalPos);
    fields.Optional("useLatePass", &FixedLocalPosition::useLatePass);
}

void FixedLocalPosition::OnFrame()
{
    if (!useLatePass)
        GetTransform().SetLocalPosition(fixedLocalPos);
}

void FixedLocalPosition::OnLateFrame()
{
    // The flag is tested the opposite way in OnFrame, so just one of the two hooks writes.
    if (useLatePass)
        GetTransform().SetLocalPosition(fixedLocalPos);
}

void ForceWorldUp::Describe(Fields<ForceWorldUp>& fields)
{
    fields.Optional("waitFrames", &ForceWorldUp::waitFrames);
}

Routine ForceWorldUp::standUpright()
{
    for (int frame = 0; frame < waitFrames; ++frame)
        co_await NextFrame();
    // The turn leads from the current up axis to the world's, so it has to be applied in world
    // space.
    GetTransform().Rotate(Quaternion::FromTo(GetTransform().Up(), Vector3::Up), Space::World);
    Destroy(this);
}

void HoldForwardVectorRotation::OnLateFrame()
{
    const Vector3 angles = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles({angles.x, angles.y, 0});
}

void ReparentOnStart::Describe(Fields<ReparentOnStart>& fields)
{
    fields.Optional("TargetTransform", &ReparentOnStart::TargetTransform);
    fields.Optional("WorldPositionStays", &ReparentOnStart::WorldPositionStays);
    fields.Optional("ForceZeroReset", &ReparentOnStart::ForceZeroReset);
}

void ReparentOnStart::OnStart()
{
    Transform& transform = GetTransform();
    transform.SetParent(TargetTransform, WorldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    if (ForceZeroReset) {
        // Follows SetParent, because local values count from the new parent. Done earlier, keeping
        // the world pose would replace them. Scale is not reset.
        transform.SetLocalRotation(Quaternion::Identity);
        transform.SetLocalPosition(Vector3::Zero);
    }
    Destroy(this);
}
