/*
 * Turns an object's local height into a share of the way between two heights, and blends a local
 * position or rotation by that share. The base checks the heights and computes the share; the
 * derived classes apply it in every frame.
 */
#include "ride/helpers/HeightInterpolators.h"

void AbstractHeightInterpolator::Describe(engine::Fields<AbstractHeightInterpolator>& fields)
{
    fields.Optional("yToBeginInterpolate", &AbstractHeightInterpolator::yToBeginInterpolate);
    fields.Optional("yToEndInterpolate", &AbstractHeightInterpolator::yToEndInterpolate);
}

engine::Status AbstractHeightInterpolator::Validate() const
{
    // Equal heights would leave no span to measure the progress against.
    if (yToBeginInterpolate == yToEndInterpolate)
        return engine::Fail("yToBeginInterpolate and yToEndInterpolate must differ");
    return {};
}

float AbstractHeightInterpolator::progress() const
{
    // The first height may be the greater one: from 4 to 2, a height of 3 gives 0.5.
    return engine::InverseLerp(yToBeginInterpolate, yToEndInterpolate, GetTransform().LocalPosition().y);
}

void InterpolatePositionAccordingYPos::Describe(engine::Fields<InterpolatePositionAccordingYPos>& fields)
{
    fields.Inherit<AbstractHeightInterpolator>();
    fields.Optional("localPosInterpolationStart", &InterpolatePositionAccordingYPos::localPosInterpolationStart);
    fields.Optional("localPosInterpolationEnd", &InterpolatePositionAccordingYPos::localPosInterpolationEnd);
}

void InterpolatePositionAccordingYPos::OnFrame()
{
    // This writes y too. The height holds steady if the y of each position equals its matching
    // height: with 2 and 4 for both, a height of 3 gives 0.5 and writes 3 again.
    GetTransform().SetLocalPosition(engine::Lerp(localPosInterpolationStart, localPosInterpolationEnd, progress()));
}

void InterpolateRotationAccordingYPos::Describe(engine::Fields<InterpolateRotationAccordingYPos>& fields)
{
    fields.Inherit<AbstractHeightInterpolator>();
    fields.Optional("localEulersInterpolationStart", &InterpolateRotationAccordingYPos::localEulersInterpolationStart);
    fields.Optional("localEulersInterpolationEnd", &InterpolateRotationAccordingYPos::localEulersInterpolationEnd);
}

void InterpolateRotationAccordingYPos::OnFrame()
{
    // The angles are blended as plain numbers, so going from 350 to 10 passes through 180, not
    // through 0.
    GetTransform().SetLocalEulerAngles(
        engine::Lerp(localEulersInterpolationStart, localEulersInterpolationEnd, progress()));
}
