#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Curve;
class ParticleSystem;
} // namespace engine

/// Blows fog with the first particle system on or below its object. It starts switched off, at a density of 0.
class FogMachine : public engine::Component {
public:
    static void Describe(engine::Fields<FogMachine>& fields);

    bool Emitting() const { return emitting; }
    void SetEmitting(bool on);
    /// 0 to 1, which makes the particles' alpha 0 to 12/255. Setting it switches the machine on, or at 0 off.
    float FogDensity() const { return fogDensity; }
    void SetFogDensity(float density);
    /// Metres a second, along the particle system's z axis.
    float FogVelocity() const { return fogVelocity; }
    void SetFogVelocity(float velocity);
    /// The particles' own colour: white, with the density's alpha.
    engine::Color FogColor() const;
    /// Tints the material, which this machine shares with no other, in whole 255ths.
    void SetFogColor(engine::Color color);

    /// Pushes the fog along the particle system's y axis, by the curve over each particle's life.
    void setCurve(float strength, const engine::Curve& curve);
    /// These two leave Emitting as it is.
    void StartEmission();
    void StopEmission();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override { applyVelocity(); }

private:
    void applyVelocity();

    bool emitting = false;
    float fogDensity = 1;
    float fogVelocity = 0;
    engine::Ref<engine::ParticleSystem> particleSystem;
};
