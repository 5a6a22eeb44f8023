/*
 * Compares the rotation of transforms with angles to decide whether a constraint applies. The
 * three constraints differ in their reference: a list of fixed angles for one Euler axis, the
 * rotation recorded at start, or the up direction of a second transform. The first applies when
 * the rotation is close to its reference, the other two when it is far from it. Each reads the
 * transforms afresh on every call.
 */
#include "ride/constraints/RotationConstraints.h"

#include "foundation/core/MathfX.h"

#include <algorithm>

namespace VLM::Simulations::KLT::RideControl::Constraints {

void LocalEulerBelowThreshold::Describe(engine::Fields<LocalEulerBelowThreshold>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("allowedAngles", &LocalEulerBelowThreshold::allowedAngles);
    fields.Optional("axis", &LocalEulerBelowThreshold::axis);
    fields.Optional("threshold", &LocalEulerBelowThreshold::threshold);
    fields.Required("transformToCheck", &LocalEulerBelowThreshold::transformToCheck);
}

engine::Status LocalEulerBelowThreshold::Validate() const
{
    // Applies uses the axis as an index into the three Euler angles, without a check of its own.
    if (axis < 0 || axis > 2)
        return engine::Fail("axis must be 0, 1 or 2");
    return {};
}

bool LocalEulerBelowThreshold::Applies()
{
    const float angle = transformToCheck->LocalEulerAngles()[axis];
    // One match is enough, and an empty list never matches. The comparison is strict, so the
    // default threshold of 0 matches nothing, not even an exact hit.
    return std::ranges::any_of(
        allowedAngles, [&](float allowed) { return std::abs(MathfX::angleDistance(angle, allowed)) < threshold; });
}

void NotInInitialPositionConstraint::Describe(engine::Fields<NotInInitialPositionConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("rotatingElement", &NotInInitialPositionConstraint::rotatingElement);
}

void NotInInitialPositionConstraint::OnStart()
{
    // Applies measures against this snapshot, so it must be taken before the element first moves.
    if (rotatingElement)
        initialRotation = rotatingElement->LocalRotation();
}

bool NotInInitialPositionConstraint::Applies()
{
    constexpr float AllowedDegrees = 2;
    // The limit itself counts as turned: 1.9 degrees does not apply, 2 does. The test for a
    // transform comes first, as the reference is optional.
    return rotatingElement && engine::Angle(rotatingElement->LocalRotation(), initialRotation) >= AllowedDegrees;
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints

namespace Orvane::Simulations::Rides::RideControl::Constraints {

void RelativeLocalEulerBelowThreshold::Describe(engine::Fields<RelativeLocalEulerBelowThreshold>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("allowedAngles", &RelativeLocalEulerBelowThreshold::allowedAngles);
    fields.Optional("threshold", &RelativeLocalEulerBelowThreshold::threshold);
    fields.Required("transformToCheck", &RelativeLocalEulerBelowThreshold::transformToCheck);
    fields.Required("relativeToTarget", &RelativeLocalEulerBelowThreshold::relativeToTarget);
}

bool RelativeLocalEulerBelowThreshold::Applies()
{
    // Compares only the up directions, so a twist of either transform about its own up axis
    // changes nothing. With a threshold of 10, a tilt of 10 degrees applies and one of 9 does not.
    return !allowedAngles.empty() && engine::Angle(relativeToTarget->Up(), transformToCheck->Up()) >= threshold;
}

} // namespace Orvane::Simulations::Rides::RideControl::Constraints
