/*
 * Sends a moving head's two angles by event to the pivots below it, which ease towards them frame
 * by frame. The pivots subscribe on waking, and the head raises its stored angles at start so that
 * they get a first target.
 */
#include "effects/movingheads/MovingHead.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float MaxTilt = 80;

} // namespace

void MovingHead::Describe(Fields<MovingHead>& fields)
{
    fields.Optional("baseRotation", &MovingHead::baseRotation);
    fields.Optional("pointerRotation", &MovingHead::pointerRotation);
}

void MovingHead::resetToDefaults()
{
    SetBaseRotation(0);
    SetPointerRotation(0);
}

void MovingHead::OnStart()
{
    SetBaseRotation(baseRotation);
    SetPointerRotation(pointerRotation);
}

void AbstractMovingHeadPivot::OnFrame()
{
    if (!targetRotation)
        return;
    // From a share of 2 on, each frame would end further from the target than it began.
    const float share = Time::Delta() / speedDampening;
    // At 0.02 seconds a frame the share is 0.2, a fifth of the way that is left.
    myRotation = share < 2 ? LerpUnclamped(myRotation, *targetRotation, share) : *targetRotation;
    GetTransform().SetLocalRotation(Quaternion::AngleAxis(myRotation, axis));
}

void AbstractMovingHeadPivot::turnTo(float degrees)
{
    myRotation = Repeat(myRotation, 360);
    const float way = degrees - myRotation;
    // From 350 to 10 the way is -340, so the target becomes 370 and the yoke turns 20 degrees
    // forward.
    moveTo(std::abs(way) >= 180 ? degrees - Sign(way) * 360 : degrees);
}

void MovingHeadBasePivot::OnWake()
{
    if (auto* movinghead = FindInParents<MovingHead>())
        movinghead->OnBaseRotationChanged.Subscribe(this, [this](float degrees) { turnTo(degrees); });
}

void MovingHeadPointerPivot::OnWake()
{
    if (auto* movinghead = FindInParents<MovingHead>())
        movinghead->OnPointerRotationChanged.Subscribe(
            this, [this](float degrees) { moveTo(Upright + Clamp(degrees, -MaxTilt, MaxTilt)); });
}
