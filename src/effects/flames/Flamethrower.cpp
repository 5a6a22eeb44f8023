/*
 * Drives flame, smoke and light together from one height between 0 and 1. SetHeightPercentage
 * stores the height, lets SetEmitting switch everything on or off, and then sets how long the
 * particles live. SetEmitting can also be called alone; it leaves the stored height as it is.
 */
#include "effects/flames/Flamethrower.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"

using namespace engine;

void Flamethrower::Describe(Fields<Flamethrower>& fields)
{
    fields.Optional("minimumLifetime", &Flamethrower::minimumLifetime);
    fields.Optional("maximumLifetime", &Flamethrower::maximumLifetime);
    fields.Required("flameParticles", &Flamethrower::flameParticles);
    fields.Required("smokeParticles", &Flamethrower::smokeParticles);
    fields.Required("lightSource", &Flamethrower::lightSource);
    fields.Optional("lightBaseIntensity", &Flamethrower::lightBaseIntensity);
    fields.Optional("lightTweenDuration", &Flamethrower::lightTweenDuration);
    fields.Optional("lightTweenEase", &Flamethrower::lightTweenEase);
}

void Flamethrower::SetEmitting(bool on)
{
    emitting = on;
    for (ParticleSystem* particles : {flameParticles, smokeParticles}) {
        if (particles && on)
            particles->Play();
        else if (particles)
            particles->Stop();
    }
    // The old fade must end first, or two tweens would write the same intensity. The new one sets
    // out from the light's present intensity, so switching halfway through a fade causes no jump.
    fade.Kill();
    if (Light* light = lightSource)
        fade = TweenValue(
                   light, [light] { return light->intensity; }, [light](float value) { light->intensity = value; },
                   on ? lightBaseIntensity : 0.0f, lightTweenDuration)
                   .SetEase(lightTweenEase);
}

void Flamethrower::SetHeightPercentage(float height)
{
    heightPercentage = Clamp01(height);
    SetEmitting(heightPercentage > 0);
    // The lifetime is what makes the flame taller: with the default 0.3 and 1 seconds, a height of
    // 0.5 gives 0.65.
    for (ParticleSystem* particles : {flameParticles, smokeParticles})
        if (particles)
            particles->startLifetime = Lerp(minimumLifetime, maximumLifetime, heightPercentage);
}
