/*
 * Picks a material for a cloned seat from its place in the count and sets it on the listed
 * renderer slots.
 */
#include "ride/rigging/ChooseSeatColor.h"

#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"

void TargetRenderer::Describe(engine::Fields<TargetRenderer>& fields)
{
    fields.Required("targetRenderer", &TargetRenderer::targetRenderer);
    fields.Optional("materialIndex", &TargetRenderer::materialIndex);
}

engine::Status TargetRenderer::Validate() const
{
    if (materialIndex < 0)
        return engine::Fail("materialIndex must not be negative");
    return {};
}

void ChooseSeatColor::Describe(engine::Fields<ChooseSeatColor>& fields)
{
    fields.Required("materials", &ChooseSeatColor::materials);
    fields.Optional("renderers", &ChooseSeatColor::renderers);
}

engine::Status ChooseSeatColor::Validate() const
{
    if (materials.empty())
        return engine::Fail("has no materials to choose from");
    return {};
}

void ChooseSeatColor::clonedInstance(int seatNum, int seatCount)
{
    const float share = static_cast<float>(seatNum) / static_cast<float>(seatCount);
    // With 12 seats and 4 materials, seats 0 to 2 get the first, seat 3 gives 0.25 * 4 = 1, and
    // seat 11 gets the last. The index stays in the list while seatNum is from 0 to seatCount - 1.
    const auto& material = materials[engine::FloorToInt(share * static_cast<float>(engine::Count(materials)))];
    for (const TargetRenderer& slot : renderers)
        slot.targetRenderer->SetMaterial(material, slot.materialIndex);
}
