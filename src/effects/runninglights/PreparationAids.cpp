/*
 * Indexes meshes by a text of their element counts, and describes the hinter's two optional fields
 * to content. Coordinates are not compared, so two different shapes with equal counts share an
 * entry.
 */
#include "effects/runninglights/PreparationAids.h"

using namespace engine;

namespace {

std::string signatureOf(const Mesh& mesh)
{
    const MeshData& data = mesh.Data();
    // A count of zero keeps its place: 24 vertices in one sub-mesh without colours give
    // "24_1_24_0_24".
    return fmt::format("{}_{}_{}_{}_{}", data.positions.size(), data.subMeshes.size(), data.normals.size(),
                       data.colors.size(), data.uvs.size());
}

} // namespace

void MeshCache::Cache(std::shared_ptr<Mesh> mesh)
{
    // The mesh must not be null, since it is dereferenced here, ahead of the move into the map.
    const std::string signature = signatureOf(*mesh);
    Log::Warning("{}", signature);
    meshCache.try_emplace(signature, std::move(mesh));
}

std::shared_ptr<Mesh> MeshCache::Cached(const Mesh& mesh) const
{
    return Cached(signatureOf(mesh));
}

std::shared_ptr<Mesh> MeshCache::Cached(const std::string& signature) const
{
    const auto found = meshCache.find(signature);
    return found != meshCache.end() ? found->second : nullptr;
}

void RunningLightColorablePartGroupHinter::Describe(Fields<RunningLightColorablePartGroupHinter>& fields)
{
    fields.Optional("assemblyGroup", &RunningLightColorablePartGroupHinter::assemblyGroup);
    fields.Optional("partNameAddition", &RunningLightColorablePartGroupHinter::partNameAddition);
}
