/*
 * Starts and stops a set of particle systems as one, with a helper that stops such a group after a
 * delay. The helper works once: a group played again after that runs on until something else stops
 * it.
 */
#include "effects/flames/ParticleSystemsGroup.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Living.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

void ParticleSystemsGroup::Describe(Fields<ParticleSystemsGroup>& fields)
{
    fields.Required("particleSystems", &ParticleSystemsGroup::particleSystems);
    fields.Optional("startOnPlay", &ParticleSystemsGroup::startOnPlay);
}

void ParticleSystemsGroup::Play()
{
    for (ParticleSystem& system : Living(particleSystems))
        system.Play();
    if (auto* audio = FindComponent<AudioSource>())
        audio->Play();
}

void ParticleSystemsGroup::Stop()
{
    for (ParticleSystem& system : Living(particleSystems))
        system.Stop();
}

void ParticleSystemsGroup::OnStart()
{
    if (startOnPlay)
        Play();
    else
        Stop();
}

void StopParticleSystemsGroupAfterSeconds::Describe(Fields<StopParticleSystemsGroupAfterSeconds>& fields)
{
    fields.Optional("seconds", &StopParticleSystemsGroupAfterSeconds::seconds);
    fields.Required("group", &StopParticleSystemsGroupAfterSeconds::group);
}

Routine StopParticleSystemsGroupAfterSeconds::stopLater()
{
    co_await Seconds(seconds);
    // Checked after the wait, since the group may have gone in the meantime. The helper removes
    // itself either way.
    if (group)
        group->Stop();
    Destroy(*this);
}
