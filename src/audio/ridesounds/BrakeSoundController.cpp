/*
 * Turns changes of the brake's value into sounds: each physics step records the last two values,
 * and a routine compares them frame by frame, waiting in turn for a fall and a rise.
 */
#include "audio/ridesounds/BrakeSoundController.h"

#include "engine/core/Living.h"
#include "ride/brakes/Brakes.h"
#include "ride/registry/Ride.h"

using namespace engine;
using namespace rides;

void BrakeSoundController::Describe(Fields<BrakeSoundController>& fields)
{
    fields.Required("applySound", &BrakeSoundController::applySound);
    fields.Required("releaseSound", &BrakeSoundController::releaseSound);
}

void BrakeSoundController::OnStart()
{
    brakeRideElement = FindComponent<BrakeRideElement>();
    for (const BrakeSoundEmitterHint* hint : Ride::RootOf(*this).FindAllInChildren<BrakeSoundEmitterHint>())
        audioSources.emplace_back(hint->FindComponent<AudioSource>());
    StartRoutine(follow());
}

void BrakeSoundController::OnPhysicsStep()
{
    if (brakeRideElement)
        oldValue = std::exchange(currentValue, brakeRideElement->CurrentRelativeValue());
}

Routine BrakeSoundController::follow()
{
    while (true) {
        // Equal values keep either loop waiting, so a held brake is silent. A step from 0.8 to 0.6
        // ends this loop, and further falls play nothing until a rise.
        while (oldValue <= currentValue)
            co_await NextFrame();
        play(*releaseSound);
        while (oldValue >= currentValue)
            co_await NextFrame();
        play(*applySound);
    }
}

void BrakeSoundController::play(const VariableSound& sound) const
{
    for (AudioSource& source : Living(audioSources)) {
        // Each source draws its own variant.
        const RandomizedSound variant = sound.GetNewSound();
        source.SetPitch(variant.pitch);
        source.PlayOneShot(variant.clip, variant.volume);
    }
}
