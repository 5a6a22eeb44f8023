/*
 * Plays the start, loop and end sounds of moving or emitting devices. In the start-and-stop
 * classes, CalculateValue polls the device each frame and sets isPlayingLoop, while the routine
 * follow waits on that flag and moves from phase to phase. The fade raises volumeMax, and
 * CalculateValue carries it to the source. The hydraulic controller has the same cycle but runs in
 * physics steps and without a fade. The compressor only watches a neighbour's isPlayingLoop.
 */
#include "audio/ridesounds/StartAndStopSounds.h"

#include "audio/effects/SoundSpawner.h"
#include "effects/flames/Flamethrower.h"
#include "effects/fog/FogMachine.h"
#include "ride/Namespaces.h"

using namespace engine;
using namespace rides;

namespace {

/// An element that changes by a twentieth of its range in a second has its full pitch and volume.
constexpr float LevelPerVelocity = 20;

// The comparison is exact: an element counts as moving until its current value equals its target,
// however slowly it creeps there. Without an element the answer is false.
bool IsOnItsWay(const IControlableRideElement* element)
{
    return element && element->TargetRelativeValue() != element->CurrentRelativeValue();
}

} // namespace

void ThreePhaseSound::Describe(Fields<ThreePhaseSound>& fields)
{
    fields.Optional("startSound", &ThreePhaseSound::startSound);
    fields.Required("runningLoop", &ThreePhaseSound::runningLoop);
    fields.Optional("endSound", &ThreePhaseSound::endSound);
}

void AbstractStartAndStopSound::Describe(Fields<AbstractStartAndStopSound>& fields)
{
    fields.Inherit<ThreePhaseSound>();
    fields.Optional("fadeInDelay", &AbstractStartAndStopSound::fadeInDelay);
    fields.Optional("fadeInTime", &AbstractStartAndStopSound::fadeInTime);
}

void AbstractStartAndStopSound::OnEnable()
{
    // Routines outlast a disabling, and two of them would play everything twice.
    StopAllRoutines();
    audioSource->Stop();
    StartRoutine(follow());
}

// Endless cycle over isPlayingLoop. Only the loop occupies the own source, so stopping it does not
// cut off the start or end sound, which are spawned apart from it.
Routine AbstractStartAndStopSound::follow()
{
    while (true) {
        while (!isPlayingLoop)
            co_await NextFrame();
        SpawnSoundAt(*this, startSound.get());
        while (audioSource->IsPlaying())
            co_await NextFrame();

        playRunningLoop();
        while (isPlayingLoop)
            co_await NextFrame();
        audioSource->Stop();
        SpawnSoundAt(*this, endSound.get());
    }
}

// Draws a new variant of the loop for each run. The volume starts at 0 on the source and in
// volumeMax, so nothing is heard before the fade begins to raise it.
void AbstractStartAndStopSound::playRunningLoop()
{
    const RandomizedSound sound = runningLoop->GetNewSound();
    pitchMax = sound.pitch;
    volumeMax = 0;
    // A short run can end before its fade does. Left running, that old fade would go on writing
    // volumeMax alongside the new one.
    fading.Stop();
    fading = StartRoutine(fadeIn(sound.volume));
    audioSource->SetClip(sound.clip);
    audioSource->SetVolume(0);
    audioSource->SetLoop(true);
    audioSource->Play();
}

Routine AbstractStartAndStopSound::fadeIn(float targetVolume)
{
    co_await Seconds(fadeInDelay);
    // Rises in proportion to time: 0.15 s into a fade of 0.3 s, volumeMax is half the target. With
    // a fadeInTime of 0 the loop is skipped, so there is no division by zero and the target is set
    // at once.
    for (float elapsed = Time::Delta(); elapsed < fadeInTime; elapsed += Time::Delta()) {
        volumeMax = targetVolume * elapsed / fadeInTime;
        co_await NextFrame();
    }
    volumeMax = targetVolume;
}

void RideStartAndStopSound::OnEnable()
{
    AbstractStartAndStopSound::OnEnable();
    rideElement = FindComponent<AbstractControlableRideElement>();
}

void RideStartAndStopSound::CalculateValue()
{
    isPlayingLoop = IsOnItsWay(rideElement.Get());
    // The sign is dropped, so both directions sound alike. A velocity of 0.02 gives a level of
    // 0.4, used for pitch and volume alike unless the drawn pitch or the fade sets a lower limit.
    const float level = rideElement ? std::abs(rideElement->DampVelocity() * LevelPerVelocity) : 0;
    audioSource->SetPitch(std::min(level, pitchMax));
    audioSource->SetVolume(std::min(level, volumeMax));
}

void FogStartAndStopSound::OnEnable()
{
    AbstractStartAndStopSound::OnEnable();
    fogMachine = FindComponent<FogMachine>();
}

void FogStartAndStopSound::CalculateValue()
{
    isPlayingLoop = fogMachine && fogMachine->Emitting();
    audioSource->SetVolume(volumeMax);
}

void FireStartAndStopSound::OnEnable()
{
    AbstractStartAndStopSound::OnEnable();
    flamethrower = FindComponent<Flamethrower>();
}

void FireStartAndStopSound::CalculateValue()
{
    isPlayingLoop = flamethrower && flamethrower->Emitting();
    audioSource->SetVolume(volumeMax);
}

void HydraulicSoundControllerLinear::OnStart()
{
    rideElement = FindComponent<AbstractControlableRideElement>();
    StartRoutine(follow());
}

void HydraulicSoundControllerLinear::OnPhysicsStep()
{
    isMoving = IsOnItsWay(rideElement.Get());
}

// All phases share one source, so the start sound must finish before the loop replaces it. The end
// sound is not waited for: if the element moves again meanwhile, the next start sound takes its
// place.
Routine HydraulicSoundControllerLinear::follow()
{
    while (true) {
        while (!isMoving)
            co_await NextPhysicsStep();
        play(startSound.get(), false);
        while (audioSource->IsPlaying())
            co_await NextPhysicsStep();

        play(runningLoop.get(), true);
        while (isMoving)
            co_await NextPhysicsStep();
        play(endSound.get(), false);
    }
}

void HydraulicSoundControllerLinear::play(const VariableSound* sound, bool loop)
{
    // A sound that was left out is replaced by a default RandomizedSound, so that the clip, volume
    // and pitch of the previous phase do not remain on the source.
    const RandomizedSound variant = sound ? sound->GetNewSound() : RandomizedSound{};
    audioSource->SetClip(variant.clip);
    audioSource->SetVolume(variant.volume);
    audioSource->SetPitch(variant.pitch);
    audioSource->SetLoop(loop);
    audioSource->Play();
}

void HydraulicCompressorSound::Describe(Fields<HydraulicCompressorSound>& fields)
{
    fields.Required("hydraulicSound", &HydraulicCompressorSound::hydraulicSound);
    fields.Optional("fillUpDelay", &HydraulicCompressorSound::fillUpDelay);
    fields.Optional("fillingDuration", &HydraulicCompressorSound::fillingDuration);
}

void HydraulicCompressorSound::OnFrame()
{
    // While a refill is running no second one starts. If the loop is still playing when it ends,
    // the next begins, which with the default times gives a sound about every 18 seconds.
    if (startAndStopSound && startAndStopSound->IsPlayingLoop() && !refilling.IsRunning())
        refilling = StartRoutine(refill());
}

Routine HydraulicCompressorSound::refill()
{
    // Once begun, the countdown goes on even if the loop stops. It waits at least one physics
    // step, also for a delay of 0.
    for (float currentCapacity = fillUpDelay; currentCapacity >= 0; currentCapacity -= Time::PhysicsStep())
        co_await NextPhysicsStep();
    SpawnSoundAt(*this, hydraulicSound.get());
    co_await Seconds(fillingDuration);
}
