/*
 * Turns a density, a velocity and a colour into settings of one particle system, which is looked
 * up when the object wakes. The density drives both the switch and the particles' alpha, while the
 * tint goes to the material. Without a particle system the density and velocity are just stored.
 */
#include "effects/fog/FogMachine.h"

#include "effects/fog/FogColorFinder.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr ColorId EmisColor{"_EmisColor"};
constexpr float AlphaAtFullDensity = 0.05f;
constexpr float VelocitySpread = 0.2f;

} // namespace

void FogMachine::Describe(Fields<FogMachine>& fields)
{
    fields.Optional("fogVelocity", &FogMachine::fogVelocity);
}

void FogMachine::SetEmitting(bool on)
{
    emitting = on;
    if (on)
        StartEmission();
    else
        StopEmission();
}

void FogMachine::SetFogDensity(float density)
{
    fogDensity = density;
    SetEmitting(density > 0);
    if (particleSystem)
        particleSystem->startColor = FogColor();
}

void FogMachine::SetFogVelocity(float velocity)
{
    fogVelocity = velocity;
    applyVelocity();
}

Color FogMachine::FogColor() const
{
    // At density 1, 255 * 0.05 is 12.75, cut to 12; at 0.5 it is 6. Below about 0.08 the alpha is
    // 0 although the machine emits.
    return Color::FromBytes(255, 255, 255, static_cast<int>(fogDensity * 255 * AlphaAtFullDensity) & 0xFF);
}

void FogMachine::SetFogColor(Color color)
{
    // In whole 255ths, as the devices keep their colours.
    if (const auto myMaterial = particleSystem ? particleSystem->OwnMaterial() : nullptr)
        myMaterial->SetColor(EmisColor, Pixel::From(color).ToColor());
}

void FogMachine::setCurve(float strength, const Curve& curve)
{
    if (!particleSystem)
        return;
    particleSystem->upwardForce = curve;
    particleSystem->upwardForceStrength = strength;
}

void FogMachine::StartEmission()
{
    if (particleSystem)
        particleSystem->Play();
}

void FogMachine::StopEmission()
{
    if (particleSystem)
        particleSystem->Stop();
}

void FogMachine::OnWake()
{
    particleSystem = FindInChildren<ParticleSystem>();
    if (!particleSystem)
        Log::Warning("{} has no particle system to make fog with", Path());
}

void FogMachine::OnStart()
{
    if (auto* fogColorFinder = FindInParents<FogColorFinder>())
        fogColorFinder->OnFogColorChanged.Subscribe(this, &FogMachine::SetFogColor);
    // The field begins at 1, so this call is what brings the density to 0. It also discards a
    // density that was set before the start.
    SetFogDensity(0);
    applyVelocity();
}

void FogMachine::applyVelocity()
{
    // A velocity of 3 gives the pair 3.2 and 3. Each physics step writes it again, so a value set
    // directly on the particle system does not last.
    if (particleSystem)
        particleSystem->forwardVelocity = {fogVelocity + VelocitySpread, fogVelocity};
}
