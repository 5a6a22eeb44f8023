/*
 * Four independent components that alter how scenery looks or sits. VertexColors does its work
 * once at the start, and RotateABit fixes its phase and base rotation there before it sways in
 * OnFrame. MaterialSubstituter and ResetLocalPositionConstantly repeat their work in each frame,
 * so they also catch what other code has changed in the meantime.
 */
#include "world/environment/Decor.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void RotateABit::Describe(Fields<RotateABit>& fields)
{
    fields.Optional("maxRotation", &RotateABit::maxRotation);
    fields.Optional("axis", &RotateABit::axis);
    fields.Optional("speed", &RotateABit::speed);
    fields.Optional("randomizer", &RotateABit::randomizer);
    fields.Optional("keepInitialRotation", &RotateABit::keepInitialRotation);
}

void RotateABit::OnStart()
{
    // -1 stands for the shared phase 1, and 0 asks for a draw, so that neighbours don't sway
    // alike. Any other value is used as the phase itself.
    if (randomizer == -1)
        randomizer = 1;
    else if (randomizer == 0)
        randomizer = static_cast<float>(Random::Range(0, 1000));
    if (keepInitialRotation)
        initialLocalEulers = GetTransform().LocalEulerAngles();
}

void RotateABit::OnFrame()
{
    // The sine runs from -1 to 1: at 0.5, with a `maxRotation` of 10 and a unit axis, the object
    // is turned by 5 degrees.
    const auto sway = static_cast<float>(std::sin(randomizer + Time::Now() * speed));
    GetTransform().SetLocalEulerAngles(initialLocalEulers + axis * (sway * maxRotation));
}

void VertexColors::OnStart()
{
    MeshRenderer* renderer = FindComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return;
    MeshData data = renderer->mesh->Data();
    // Overwrites the colours that the data already lists; an empty list stays empty.
    std::ranges::fill(data.colors, Color::FromHsv(Random::Value(), 1, 1));
    // The mesh may be shared, so the coloured data goes into a new one and other users keep
    // theirs.
    renderer->mesh = std::make_shared<Mesh>(std::move(data));
}

void MaterialSubstituter::Describe(Fields<MaterialSubstituter>& fields)
{
    fields.Optional("dontPerform", &MaterialSubstituter::dontPerform);
    fields.Optional("materialToSubstitute", &MaterialSubstituter::materialToSubstitute);
    fields.Optional("newMaterial", &MaterialSubstituter::newMaterial);
}

void MaterialSubstituter::OnFrame()
{
    // `dontPerform` defaults to true, so the fields must clear it before anything is replaced. An
    // unset `materialToSubstitute` would otherwise equal any slot without a material.
    if (!dontPerform && materialToSubstitute && newMaterial)
        substituteBelow(GetTransform());
}

void MaterialSubstituter::substituteBelow(const Transform& node) const
{
    node.ForEachComponent<MeshRenderer>([this](MeshRenderer& renderer) {
        for (int slot = 0; slot < Count(renderer.Materials()); ++slot) {
            // Compares identity, not content: a copy of the material doesn't match.
            if (renderer.GetMaterial(slot) == materialToSubstitute)
                renderer.SetMaterial(newMaterial, slot);
        }
    });
    for (const Transform* child : node.Children()) {
        // An inactive child ends the descent, so active objects below it are passed over too.
        if (child->GetObject().IsActive())
            substituteBelow(*child);
    }
}

void ResetLocalPositionConstantly::Describe(Fields<ResetLocalPositionConstantly>& fields)
{
    fields.Optional("targetValue", &ResetLocalPositionConstantly::targetValue);
}
