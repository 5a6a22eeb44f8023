#include "engine/render/Renderer.h"

#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"

#include <algorithm>

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Optional("material", &Renderer::material);
    fields.Optional("materials", &Renderer::materials);
    fields.Optional("castShadows", &Renderer::castShadows);
    fields.Optional("useReflectionProbes", &Renderer::useReflectionProbes);
}

std::shared_ptr<Material> Renderer::GetMaterial(int slot) const
{
    return IsIndex(Materials(), slot) ? Materials()[static_cast<std::size_t>(slot)] : nullptr;
}

void Renderer::SetMaterial(std::shared_ptr<Material> shared, int slot)
{
    Assert(slot >= 0, "a material slot cannot be negative");
    if (materials.empty())
        materials.push_back(std::move(material));
    materials.resize(static_cast<std::size_t>(std::max(Count(materials), slot + 1)));
    materials[static_cast<std::size_t>(slot)] = std::move(shared);
}

void Renderer::SetMaterials(MaterialList list)
{
    material.reset();
    materials = std::move(list);
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    std::shared_ptr<Material> first = GetMaterial();
    if (!first || first.get() != ownMaterial) {
        first = first ? first->Copy() : std::make_shared<Material>();
        ownMaterial = first.get();
        SetMaterial(first);
    }
    return first;
}

void Renderer::SetPropertyBlock(const PropertyBlock& values)
{
    if (block)
        *block = values;
    else
        block = std::make_unique<PropertyBlock>(values);
}

Bounds Renderer::KeptWorldBounds() const
{
    const Bounds* local = PoseBounds();
    if (!local)
        return WorldBounds();
    const unsigned pose = GetTransform().PoseVersion();
    const float margin = PoseMargin();
    auto& kept = keptBounds.value;
    if (!kept || kept->poseVersion != pose || kept->local != *local || kept->margin != margin)
        kept = KeptBounds{pose, *local, margin, local->Transformed(GetTransform().LocalToWorld()).Grown(margin)};
    return kept->world;
}

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    const Bounds bounds = KeptWorldBounds();
    return std::ranges::any_of(Camera::Enabled(), [&](const Camera* camera) {
        const View& view = camera->CurrentView();
        return view.Shows(GetObject().GetLayer().index, bounds) && HasDetailFor(view);
    });
}

bool Renderer::HasDetailFor(const View& view) const
{
    return !lodGroup || !lodGroup->IsEnabled() || (lodLevels >> lodGroup->LevelFor(view) & 1) != 0;
}

bool Renderer::HasShadowDetailFor(const View& view) const
{
    return !lodGroup || !lodGroup->IsEnabled() || (lodLevels >> lodGroup->ShadowLevelFor(view) & 1) != 0;
}

} // namespace engine
