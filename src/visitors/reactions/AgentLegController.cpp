/*
 * Keeps a point in world space that chases a spot in front of the hips, and turns the distance
 * still open, seen in the local frame, into a leg pose for the animator.
 */
#include "visitors/reactions/AgentLegController.h"

using namespace engine;

void AgentLegController::Describe(Fields<AgentLegController>& fields)
{
    fields.Required("hips", &AgentLegController::hips);
    fields.Optional("hipsDistance", &AgentLegController::hipsDistance);
    fields.Optional("speed", &AgentLegController::speed);
    fields.Optional("threshhold", &AgentLegController::threshhold);
}

Status AgentLegController::Validate() const
{
    // DoUpdate divides by it.
    if (speed <= 0)
        return Fail("speed must be above 0");
    return {};
}

Vector3 AgentLegController::localizedHipsPosition() const
{
    return GetTransform().InverseTransformPoint(hips->Position()) + Vector3::Forward * hipsDistance;
}

void AgentLegController::ResetLegs()
{
    // Starting without any lag keeps the move onto the seat from showing as a swing of the legs.
    delayPosition = GetTransform().TransformPoint(localizedHipsPosition());
    if (animator)
        animator->SetInt("legPosition", -1);
}

void AgentLegController::DoUpdate()
{
    if (!Enabled || !IsSeated || !animator)
        return;
    const Vector3 target = localizedHipsPosition();
    // At 0.02 seconds a frame and a speed of 0.1, the point covers a fifth of the remaining way.
    delayPosition = Lerp(delayPosition, GetTransform().TransformPoint(target), Time::Delta() / speed);
    const Vector3 lag = target - GetTransform().InverseTransformPoint(delayPosition);

    int pose = -1;
    float longest = threshhold;
    for (int axis = 0; axis < 3; ++axis) {
        // The axis with the greatest lag beyond the threshold wins. With 0.1, a lag of (0.05,
        // -0.3, 0.2) passes over the first axis, takes pose 0 from the second, and ignores the
        // third because 0.2 is below 0.3.
        if (std::abs(lag[axis]) <= longest)
            continue;
        longest = std::abs(lag[axis]);
        pose = (lag[axis] > 0 ? 2 : 0) + (axis == 0 ? 1 : 0);
    }
    animator->SetInt("legPosition", pose);
}
