/*
 * Drives audio sources from the motion of their objects. One component starts a loop at a random
 * position, one plays a click as an angle advances, and one turns speed into volume and pitch. The
 * last two compare each frame with the one before, so they carry the previous angle or position
 * along.
 */
#include "audio/effects/MotionSounds.h"

#include "engine/core/Random.h"

using namespace engine;

void SetRandomSoundProgress::OnStart()
{
    // Without a clip there is no length to draw a position from.
    if (!audioSource->Clip())
        return;
    audioSource->Play();
    audioSource->SetPlayPosition(Random::Range(0.0f, audioSource->Clip()->Length()));
}

void PlaySoundOnCertainRotation::Describe(Fields<PlaySoundOnCertainRotation>& fields)
{
    fields.Optional("minPitch", &PlaySoundOnCertainRotation::minPitch);
    fields.Optional("maxPitch", &PlaySoundOnCertainRotation::maxPitch);
    fields.Optional("axisIndexToCheck", &PlaySoundOnCertainRotation::axisIndexToCheck);
}

Status PlaySoundOnCertainRotation::Validate() const
{
    if (axisIndexToCheck < 0 || axisIndexToCheck > 2)
        return Fail("axisIndexToCheck must be 0, 1 or 2");
    // The base's check must still run, as it makes sure of the source that OnLateFrame uses.
    return SourceDriver::Validate();
}

void PlaySoundOnCertainRotation::OnLateFrame()
{
    const float angle = GetTransform().LocalEulerAngles()[axisIndexToCheck];
    // Less than a degree a second does not count as turning.
    if (mayPlaySound && angle - lastRotation > Time::Delta()) {
        audioSource->SetPitch(Random::Range(minPitch, maxPitch) * Time::Scale());
        audioSource->Play();
        mayPlaySound = false;
    } else if (angle < lastRotation) {
        // The angle falls when it wraps, as from 359 to 1 degrees. That readies the next click,
        // which the following step forward plays.
        mayPlaySound = true;
    }
    lastRotation = angle;
}

void OnRideWindNoise::Describe(Fields<OnRideWindNoise>& fields)
{
    fields.Required("audioSource", &OnRideWindNoise::audioSource);
    fields.Optional("minVelocity", &OnRideWindNoise::minVelocity);
    fields.Optional("maxVelocity", &OnRideWindNoise::maxVelocity);
    fields.Optional("maxVolume", &OnRideWindNoise::maxVolume);
}

Status OnRideWindNoise::Validate() const
{
    if (maxVelocity <= minVelocity)
        return Fail("maxVelocity must lie above minVelocity");
    return {};
}

void OnRideWindNoise::OnFrame()
{
    // With time stopped, the division below would be by zero.
    if (Time::Delta() == 0)
        return;
    const Vector3 position = GetTransform().Position();
    // The first frame after enabling has no earlier position and counts as standing still, so a
    // move made while disabled is not taken for speed.
    const float speed = (position - lastPostiion.value_or(position)).Length() / Time::Delta();
    oldVelocity = Lerp(oldVelocity, speed, Time::Delta());
    lastPostiion = position;

    // With the defaults, a smoothed speed of 7.5 gives 0.5, and so half the volume and half the
    // pitch. Validate keeps the divisor above zero.
    const float strength = (oldVelocity - minVelocity) / (maxVelocity - minVelocity);
    audioSource->SetVolume(strength * maxVolume);
    // At or below the minimum speed the pitch stays as it was, since zero or less is no usable
    // pitch.
    if (strength > 0)
        audioSource->SetPitch(strength);
}
