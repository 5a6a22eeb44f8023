/*
 * Turns changes of a pipeline value into sounds, without altering the value. Values other than 0
 * and 1 are remembered but play nothing.
 */
#include "ride/values/AudioValueDecorator.h"

#include "engine/audio/AudioSource.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

void AudioValueDecorator::Describe(engine::Fields<AudioValueDecorator>& fields)
{
    fields.Inherit<FloatValueDecorator>();
    fields.Optional("onlyPlayWhenOn", &AudioValueDecorator::onlyPlayWhenOn);
}

engine::Status AudioValueDecorator::Validate() const
{
    if (!FindComponent<engine::AudioSource>())
        return engine::Fail("needs an AudioSource on its object");
    return {};
}

void AudioValueDecorator::OnStart()
{
    audioSource = FindComponent<engine::AudioSource>();
    initialPitch = audioSource->Pitch();
}

float AudioValueDecorator::processValue(float value)
{
    // Plays once per arrival, not on every read. As lastInput starts at 0, a first input of 0 is
    // silent.
    if (std::exchange(lastInput, value) == value || !audioSource)
        return value;
    // Only the start sound restores the pitch; the one at 0 plays at whatever pitch the source has
    // by then.
    if (value == 1)
        audioSource->SetPitch(initialPitch);
    if (value == 1 || (value == 0 && !onlyPlayWhenOn))
        audioSource->Play();
    return value;
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
