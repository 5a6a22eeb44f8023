/*
 * Sets the pose of an animator from the element's value instead of letting the clip play by
 * itself. Without a loop the value is the clip position. With one, the value advances
 * loopProgress, and the offsets are added only for the pose, so they never build up in the stored
 * progress.
 */
#include "ride/elements/AnimationRideElement.h"

#include "engine/animation/Animator.h"

namespace VLM::Simulations::KLT::RideControl {
namespace {

/// Into (0, 1]: a whole number of loops stands at the end of the clip.
float wrap(float loops)
{
    const float remainder = std::fmod(loops, 1.0f);
    // fmod keeps the sign of its input, so running backwards needs the added 1: -0.25 becomes
    // 0.75. Both 0 and 2 become 1.
    return remainder > 0 ? remainder : 1 + remainder;
}

} // namespace

void AnimationRideElement::Describe(engine::Fields<AnimationRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Optional("animator", &AnimationRideElement::animator);
    fields.Optional("baseOffset", &AnimationRideElement::baseOffset);
    fields.Optional("clipLength", &AnimationRideElement::clipLength);
    fields.Optional("loop", &AnimationRideElement::loop);
    fields.Optional("loopDelay", &AnimationRideElement::loopDelay);
    fields.Optional("loopProgress", &AnimationRideElement::loopProgress);
    fields.Optional("playBackSpeed", &AnimationRideElement::playBackSpeed);
    fields.Optional("stateName", &AnimationRideElement::stateName);
    fields.Optional("playInverted", &AnimationRideElement::playInverted);
}

engine::Status AnimationRideElement::Validate() const
{
    // The pose of a loop divides by clipLength. Without a loop the length is not used, so 0 may
    // stand.
    if (loop && clipLength == 0)
        return engine::Fail("a loop's clipLength must not be 0");
    return {};
}

void AnimationRideElement::doUpdate()
{
    // At a value of 1, a playBackSpeed of 1 and a step of 0.2 seconds, a progress of 0.9 wraps to
    // 0.1.
    if (loop)
        loopProgress = wrap(loopProgress + CurrentRelativeValue() * timeStep() * playBackSpeed);
    if (!animator)
        return;

    // Dividing by clipLength turns the offsets into loops: 1 plus 2 on a length of 4 puts the pose
    // 0.75 of a loop ahead.
    const float time = loop ? wrap(loopProgress + (baseOffset + loopDelay) / clipLength) : CurrentRelativeValue();
    // Keeps the animator from advancing on its own between two steps.
    animator->SetSpeed(0);
    animator->Play(stateName, 0, playInverted ? 1 - time : time);
}

} // namespace VLM::Simulations::KLT::RideControl
