/*
 * Drives one angle by a steady turn, by steps through a list or by a pendulum swing, and hands it
 * to a setter that each subclass ties to its own part of the head. Settings take effect through
 * recalculate, which ends the old movement, sets the angle to 0 and begins the new one only for a
 * positive interval. That check also keeps the divisions by the interval from meeting 0.
 */
#include "effects/movingheads/AngleAutomators.h"

#include "effects/movingheads/LightDevices.h"
#include "effects/movingheads/MovingHead.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"

using namespace engine;

void AbstractAngleAutomator::ResetAllValues()
{
    CancelTimedCalls();
    StopAllRoutines();
    setAngle(0);
}

void AbstractAngleAutomator::recalculate()
{
    ResetAllValues();
    if (IntervalTime > 0)
        beginMovement();
}

void AbstractAngleAutomator::beginStepping()
{
    currentArrayPosition = 0;
    // With fewer than two positions no timer starts, and the angle stays where the reset left it.
    if (AvailablePositions.size() > 1)
        CallRepeatedly(IntervalTime, IntervalTime, [this] { NextArrayPosition(); });
}

Routine AbstractAngleAutomator::turn(float speed)
{
    for (float rotationOffset = 0;;) {
        // An interval of 4 seconds gives 90 degrees a second. Repeat keeps the sum within one
        // turn, so 365 becomes 5, and -5 becomes 355.
        rotationOffset = Repeat(rotationOffset + speed * Time::Delta(), 360);
        setAngle(rotationOffset);
        co_await NextPhysicsStep();
    }
}

void AbstractAngleAutomator::NextArrayPosition()
{
    if (++currentArrayPosition >= Count(AvailablePositions))
        currentArrayPosition = 0;
    // The list and the interval are public and may have changed since the timer began, so both are
    // checked again.
    if (IntervalTime > 0 && !AvailablePositions.empty())
        setAngle(AvailablePositions[currentArrayPosition]);
}

void AutomatorBase::beginMovement()
{
    if (MyMovement() == MovementType::Constant)
        beginTurning();
    else if (MyMovement() == MovementType::PointArray)
        beginStepping();
}

void AutomatorBase::setAngle(float degrees)
{
    if (auto* movingHead = FindComponent<MovingHead>())
        movingHead->SetBaseRotation(degrees);
}

void AutomatorDevice::beginMovement()
{
    if (MyMovement() == MovementType::Constant)
        beginTurning();
}

void AutomatorDevice::setAngle(float degrees)
{
    if (auto* device = FindComponent<ILightDeviceRotateable>())
        device->SetDeviceRotation(degrees);
}

void AutomatorPointer::beginMovement()
{
    // The speed is in radians a second: an interval of 2 gives 1, and so a full swing in about
    // 6.28 seconds.
    if (MyMovement() == MovementType::Pendulum)
        StartRoutine(swing(2 / IntervalTime));
    else if (MyMovement() == MovementType::PointArray)
        beginStepping();
}

void AutomatorPointer::setAngle(float degrees)
{
    if (auto* movingHead = FindComponent<MovingHead>())
        movingHead->SetPointerRotation(degrees);
}

Routine AutomatorPointer::swing(float speed)
{
    for (float phase = 0;;) {
        setAngle(std::sin(phase) * MaxAngle);
        phase = Repeat(phase + speed * Time::Delta(), 2 * Pi);
        co_await NextPhysicsStep();
    }
}
