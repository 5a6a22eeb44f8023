/*
 * Plays a sound at random moments and places through the SoundSpawner. The routine first makes
 * sure of a sound, borrowing one from a loaded AmbientRideSoundHolder if need be, and then draws a
 * chance and a delay in turn for as long as it runs.
 */
#include "audio/effects/AmbientSoundGenerator.h"

#include "audio/effects/SoundSpawner.h"
#include "engine/core/Random.h"

using namespace engine;

void AmbientRideSoundHolder::Describe(Fields<AmbientRideSoundHolder>& fields)
{
    fields.Required("ambientRideSounds", &AmbientRideSoundHolder::ambientRideSounds);
}

void AmbientSoundGenerator::Describe(Fields<AmbientSoundGenerator>& fields)
{
    fields.Optional("minimumDelay", &AmbientSoundGenerator::minimumDelay);
    fields.Optional("maximumDelay", &AmbientSoundGenerator::maximumDelay);
    fields.Optional("PercentChance", &AmbientSoundGenerator::PercentChance);
    fields.Optional("positionToPlay", &AmbientSoundGenerator::positionToPlay);
    fields.Optional("maxRandomDistance", &AmbientSoundGenerator::maxRandomDistance);
    fields.Optional("soundRange", &AmbientSoundGenerator::soundRange);
    fields.Optional("variableSound", &AmbientSoundGenerator::variableSound);
}

Routine AmbientSoundGenerator::generate()
{
    while (!variableSound) {
        // The borrowed sound is kept in the field, so the search is not repeated when the
        // component is enabled again.
        if (const auto* holder = FindLoaded<AmbientRideSoundHolder>())
            variableSound = holder->AmbientRideSounds();
        co_await Seconds(0.5f);
    }
    co_await NextFrame();
    while (true) {
        if (Random::Value() < PercentChance)
            placeSound();
        // The delay follows a missed chance as well, so a lower PercentChance makes the sounds
        // rarer.
        co_await Seconds(Random::Range(minimumDelay, maximumDelay));
    }
}

void AmbientSoundGenerator::placeSound() const
{
    Vector3 position = (positionToPlay ? *positionToPlay : GetTransform()).Position();
    // The offsets span a square at the same height: with 20 metres, a corner lies about 28 from
    // the centre.
    position.x += Random::Range(-maxRandomDistance, maxRandomDistance);
    position.z += Random::Range(-maxRandomDistance, maxRandomDistance);
    SoundSpawner::Instance().PlaySound(*variableSound, position, soundRange);
}
