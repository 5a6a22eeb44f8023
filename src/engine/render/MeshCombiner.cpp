/*
 * Sorts the triangles of the renderers below an object into batches by material and shadow
 * casting, then gives each batch a child object with one mesh. All sources are gathered before the
 * first child is made, so the merged renderers are not collected in the same pass.
 */
#include "engine/render/MeshCombiner.h"

#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"

#include <unordered_map>

namespace engine {
namespace {

// Shadow casting is part of the key because it is set for a whole renderer, not for a part of its
// mesh.
struct Batch {
    std::shared_ptr<Material> material;
    bool castShadows;
    MeshData data;
};

// Copies just the vertices that the sub-mesh uses, each once, under new numbers. Triangles 10 11
// 12 and 12 11 13 give four vertices, not six. The index count must be a multiple of three.
MeshData extract(const MeshData& mesh, const SubMesh& subMesh)
{
    MeshData part;
    std::unordered_map<std::uint32_t, std::uint32_t> taken;
    const auto vertex = [&](std::uint32_t corner) {
        const std::uint32_t i = mesh.indices[subMesh.firstIndex + corner];
        const auto [entry, isNew] = taken.try_emplace(i);
        if (isNew)
            entry->second = part.AddVertex(mesh.positions[i], mesh.normals[i], mesh.uvs[i], mesh.colors[i]);
        return entry->second;
    };
    for (std::uint32_t corner = 0; corner < subMesh.indexCount; corner += 3)
        part.AddTriangle(vertex(corner), vertex(corner + 1), vertex(corner + 2));
    return part;
}

// The reference lasts only until the next call, as a new batch may move the others in memory.
MeshData& batchFor(std::vector<Batch>& batches, const std::shared_ptr<Material>& material, bool castShadows)
{
    for (Batch& batch : batches) {
        if (batch.material == material && batch.castShadows == castShadows)
            return batch.data;
    }
    return batches.emplace_back(Batch{material, castShadows, {}}).data;
}

} // namespace

void MeshCombiner::CombineAll()
{
    const Matrix4 toOwnSpace = GetTransform().LocalToWorld().Inverse();
    std::vector<Batch> batches;
    for (MeshRenderer* renderer : FindAllInChildren<MeshRenderer>()) {
        const MaterialSlots materials = renderer->Materials();
        // Renderers under a LodGroup stay out, since its levels take turns and a merged mesh would
        // show them all at once.
        if (!renderer->IsEnabled() || !renderer->mesh || materials.empty() || renderer->FindInParents<LodGroup>())
            continue;
        const MeshData& mesh = renderer->mesh->Data();
        const Matrix4 placement = toOwnSpace * renderer->GetTransform().LocalToWorld();
        for (std::size_t slot = 0; slot < mesh.subMeshes.size(); ++slot) {
            // Sub-meshes beyond the last slot take the last material, as when drawn singly: with
            // two materials, slot 3 takes index 1.
            batchFor(batches, materials[std::min(slot, materials.size() - 1)], renderer->castShadows)
                .Append(extract(mesh, mesh.subMeshes[slot]), placement);
        }
        // Otherwise the same surfaces would be drawn twice, here and in the merged mesh.
        renderer->SetEnabled(false);
    }

    for (Batch& batch : batches) {
        Object& merged = CreateObject("Combined", &GetTransform());
        // The layer comes from the combiner's object, whatever layers the sources were on.
        merged.SetLayer(GetObject().GetLayer());
        merged.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = std::make_shared<Mesh>(std::move(batch.data));
            renderer.SetMaterial(batch.material);
            renderer.castShadows = batch.castShadows;
        });
    }
}

} // namespace engine
