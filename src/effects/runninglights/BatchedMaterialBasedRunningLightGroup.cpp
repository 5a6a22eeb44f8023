/*
 * Gathers mesh lamps under their grandparent transforms as they are added, then bakes each
 * grandparent's lamps into one object per level of detail. AddRenderer lets the base class put the
 * shared material on a lamp first; merge later reads those materials and hands the same pointers
 * to the merged renderers. Batch() empties the gathered list, so each batch covers only the lamps
 * added since the one before.
 */
#include "effects/runninglights/BatchedMaterialBasedRunningLightGroup.h"

#include "engine/core/Lists.h"

using namespace engine;

namespace {

/// The lamps of one holder at one level of detail, with a sub-mesh for each material.
struct Level {
    void Add(const MeshRenderer& lamp, const Matrix4& toHolder)
    {
        const MaterialSlots slots = lamp.Materials();
        if (!lamp.mesh || slots.empty())
            return;
        MeshData part = lamp.mesh->Data();
        for (std::size_t i = 0; i < part.subMeshes.size(); ++i) {
            // A mesh with more sub-meshes than materials repeats the last one: with a single slot,
            // sub-meshes 0 and 1 both take slots[0]. The check for empty slots above keeps size()
            // - 1 from wrapping round.
            const std::shared_ptr<Material>& material = slots[std::min(i, slots.size() - 1)];
            if (!Contains(materials, material))
                materials.push_back(material);
            // The slot is the material's index in this level's list, written as text, so that
            // lamps with different meshes agree on it.
            part.subMeshes[i].slot = std::to_string(IndexOf(materials, material));
        }
        mesh.Append(part, toHolder * lamp.GetTransform().LocalToWorld());
    }

    std::string key;
    MeshData mesh;
    MaterialList materials;
};

std::string levelKeyOf(const std::string& name)
{
    // "Bulb_LOD0" gives "LOD0"; a name without the suffix is used whole.
    const std::size_t suffix = name.rfind("_LOD");
    return suffix == name.npos ? name : name.substr(suffix + 1);
}

} // namespace

void BatchedMaterialBasedRunningLightGroup::Batch()
{
    for (const Ref<Object>& last : std::exchange(batchHolders, {}))
        DestroyNow(last);

    const std::vector<Holder> holders = std::exchange(renderersToParents, {});
    for (const Holder& holder : holders) {
        if (holder.transform)
            merge(holder);
    }
    // Lamps go only after the merging, which reads their meshes. Renderers of one lamp share a
    // parent, so once the first has taken it away the references to the others are empty and are
    // skipped.
    for (const Holder& holder : holders) {
        for (const RendererManagementInfo& lamp : holder.lamps) {
            if (lamp.renderer)
                DestroyNow(lamp.renderer->GetTransform().Parent());
        }
    }
}

void BatchedMaterialBasedRunningLightGroup::AddRenderer(const RendererInformation& lamp)
{
    MaterialBasedRunningLightGroup::AddRenderer(lamp);

    MeshRenderer* renderer = lamp.r.As<MeshRenderer>();
    // The grandparent is the holder. A lamp without one, or without a mesh renderer, has been
    // through the base class but stays out of the batch.
    Transform* transform = lamp.r.GetTransform().FindChild("../..");
    if (!renderer || !transform)
        return;
    const auto known = std::ranges::find_if(renderersToParents, [&](auto& h) { return h.transform == transform; });
    Holder& holder =
        known != renderersToParents.end() ? *known : renderersToParents.emplace_back(Holder{transform, {}});
    if (std::ranges::none_of(holder.lamps, [&](auto& other) { return other.renderer == renderer; }))
        holder.lamps.push_back({renderer});
}

void BatchedMaterialBasedRunningLightGroup::merge(const Holder& holder)
{
    // Takes vertices from world space into the holder's, as the merged object becomes the holder's
    // child.
    const Matrix4 toHolder = holder.transform->LocalToWorld().Inverse();
    std::vector<Level> levels;
    for (const RendererManagementInfo& lamp : holder.lamps) {
        if (!lamp.renderer)
            continue;
        const std::string key = levelKeyOf(lamp.renderer->Name());
        const auto known = std::ranges::find(levels, key, &Level::key);
        (known != levels.end() ? *known : levels.emplace_back(Level{key, {}, {}})).Add(*lamp.renderer, toHolder);
    }

    for (Level& level : levels) {
        Object& merged = CreateObject(level.key, holder.transform);
        merged.SetLayer(holder.transform->GetObject().GetLayer());
        merged.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = std::make_shared<Mesh>(std::move(level.mesh));
            renderer.SetMaterials(std::move(level.materials));
            renderer.castShadows = false;
            renderer.useReflectionProbes = false;
        });
        batchHolders.emplace_back(merged);
    }
}
