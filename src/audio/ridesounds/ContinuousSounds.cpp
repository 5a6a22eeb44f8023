/*
 * Drives sounds from the state of ride elements. In the continuous ones, calculate takes pitch and
 * volume from GetValue and detects a start from GetCurrentRelativeValue; a subclass replaces one
 * of these to follow a measured speed or another sound. followsPhysicsSteps chooses whether the
 * physics step or the late frame does this work. LerpClipPositionToRideElement stands apart and
 * moves the play position instead.
 */
#include "audio/ridesounds/ContinuousSounds.h"

#include "audio/effects/SoundSpawner.h"
#include "ride/Namespaces.h"
#include "ride/elements/CalculateActualRotationSpeed.h"
#include "ride/values/ActivatableElementValueDecorator.h"

using namespace engine;
using namespace rides;

namespace {

constexpr float OneShotRange = 30;

} // namespace

void RideElementSound::Describe(Fields<RideElementSound>& fields)
{
    fields.Optional("rideElement", &RideElementSound::rideElement);
}

void RideElementSound::OnWake()
{
    SourceDriver::OnWake();
    if (!rideElement)
        rideElement = FindComponent<AbstractControlableRideElement>();
}

void ContinuousRideElementSound::Describe(Fields<ContinuousRideElementSound>& fields)
{
    fields.Inherit<RideElementSound>();
    fields.Optional("activationSound", &ContinuousRideElementSound::activationSound);
    fields.Optional("initialMovementSound", &ContinuousRideElementSound::initialMovementSound);
    fields.Optional("offVolume", &ContinuousRideElementSound::offVolume);
    fields.Optional("offPitch", &ContinuousRideElementSound::offPitch);
    fields.Optional("fullVolume", &ContinuousRideElementSound::fullVolume);
    fields.Optional("fullPitch", &ContinuousRideElementSound::fullPitch);
    fields.Optional("timeAffected", &ContinuousRideElementSound::timeAffected);
}

void ContinuousRideElementSound::OnWake()
{
    RideElementSound::OnWake();
    if (auto* valueDecorator = FindComponent<ActivatableElementValueDecorator>()) {
        valueDecorator->OnChangedState.Subscribe(this, [this](bool on) {
            if (on)
                SpawnSoundAt(*this, activationSound.get(), OneShotRange);
        });
    }
}

void ContinuousRideElementSound::OnPhysicsStep()
{
    if (followsPhysicsSteps())
        calculate();
}

void ContinuousRideElementSound::OnLateFrame()
{
    if (!followsPhysicsSteps())
        calculate();
}

void ContinuousRideElementSound::calculate()
{
    contextualValue = GetValue();
    const float effort = std::abs(contextualValue);
    // With the default fields an effort of 0.5 gives a pitch of 0.1 + 0.9 * 0.5 = 0.55, and at
    // half time scale 0.275. The volume ignores the time scale.
    audioSource->SetPitch(Lerp(offPitch, fullPitch, effort) * (timeAffected ? Time::Scale() : 1));
    audioSource->SetVolume(Lerp(offVolume, fullVolume, effort));

    // Only a value of exactly 0 readies the sound again; a negative one neither plays it nor
    // touches the flag.
    const float movement = GetCurrentRelativeValue();
    if (movement == 0)
        playedInitialMovementSound = false;
    else if (movement > 0 && !std::exchange(playedInitialMovementSound, true))
        SpawnSoundAt(*this, initialMovementSound.get(), OneShotRange);
}

void ContinuousActualRotationRideElementSound::Describe(Fields<ContinuousActualRotationRideElementSound>& fields)
{
    fields.Inherit<ContinuousRideElementSound>();
    fields.Optional("amplificationFactor", &ContinuousActualRotationRideElementSound::amplificationFactor);
}

void ContinuousActualRotationRideElementSound::OnWake()
{
    ContinuousRideElementSound::OnWake();
    calculateActualRotationSpeed = FindComponent<CalculateActualRotationSpeed>();
    // This has the speed measured in the same kind of update in which calculate reads it.
    if (calculateActualRotationSpeed)
        calculateActualRotationSpeed->SetInFixedUpdate(followsPhysicsSteps());
    else
        Log::Error("{} has no CalculateActualRotationSpeed to follow", Path());
}

float ContinuousActualRotationRideElementSound::GetValue() const
{
    // Without the component the value is 0, which leaves the sound at its off pitch and off
    // volume. The initial movement sound still goes by the element itself.
    return calculateActualRotationSpeed ? calculateActualRotationSpeed->Speed() * amplificationFactor : 0;
}

void CopyRideElementSound::Describe(Fields<CopyRideElementSound>& fields)
{
    fields.Inherit<ContinuousRideElementSound>();
    fields.Required("targetContinuousRideElementSound", &CopyRideElementSound::targetContinuousRideElementSound);
}

float CopyRideElementSound::GetCurrentRelativeValue() const
{
    // The inherited GetValue calls this too, so the target's last value drives pitch, volume and
    // the start sound alike. It is 0 until the target has first calculated.
    return targetContinuousRideElementSound ? targetContinuousRideElementSound->ContextualValue() : 0;
}

// At a value of 0.25, a clip of 8 seconds is set to 2 seconds, anew in each frame.
void LerpClipPositionToRideElement::OnFrame()
{
    if (rideElement && audioSource->Clip())
        audioSource->SetPlayPosition(audioSource->Clip()->Length() * rideElement->CurrentRelativeValue());
}
