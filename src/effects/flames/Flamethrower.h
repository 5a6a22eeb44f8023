#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
class ParticleSystem;
} // namespace engine

/// A flame with its smoke, and a light that fades in and out with them. It starts switched off, at a height of 0.
class Flamethrower : public engine::Component {
public:
    static void Describe(engine::Fields<Flamethrower>& fields);

    bool Emitting() const { return emitting; }
    void SetEmitting(bool on);
    /// Clamped to 0..1. Setting it switches the flame on, or at 0 off.
    float HeightPercentage() const { return heightPercentage; }
    void SetHeightPercentage(float height);

protected:
    void OnStart() override { SetHeightPercentage(0); }

private:
    /// Seconds that the particles live at a height of 0 and of 1.
    float minimumLifetime = 0.3f;
    float maximumLifetime = 1;
    engine::Ref<engine::ParticleSystem> flameParticles;
    engine::Ref<engine::ParticleSystem> smokeParticles;
    engine::Ref<engine::Light> lightSource;
    float lightBaseIntensity = 1;
    float lightTweenDuration = 0.2f;
    engine::Ease lightTweenEase = engine::Ease::OutQuad;

    bool emitting = false;
    float heightPercentage = 0;
    engine::Tween fade;
};
