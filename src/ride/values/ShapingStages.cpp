/*
 * Holds back a changing input and keeps returning the last settled value. Time is checked only
 * when the stage is read.
 */
#include "ride/values/ShapingStages.h"

void CommitInputWhenNotChanging::Describe(engine::Fields<CommitInputWhenNotChanging>& fields)
{
    fields.Inherit<FloatValueDecorator>();
    fields.Optional("stableTime", &CommitInputWhenNotChanging::stableTime);
}

float CommitInputWhenNotChanging::processValue(float value)
{
    const double now = engine::Time::Now();
    if (value != valueToStabilize) {
        lastChangeTime = now;
        valueToStabilize = value;
    }
    // With a stableTime of 0.5, a value first read at 2.0 s comes out at the first read after 2.5
    // s, if no read in between differed.
    if (now - lastChangeTime > stableTime)
        lastStableValue = valueToStabilize;
    return lastStableValue;
}
