#include "engine/render/DrawQueue.h"

#include "engine/geometry/Mesh.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Materials at least this metallic show enough of their surroundings to be worth a probe.
constexpr float Mirrorlike = 0.5f;

std::array<Vector4, 3> rowsOf(const Matrix4& matrix)
{
    const auto& [x, y, z, w] = matrix.columns;
    return {{{x.x, y.x, z.x, w.x}, {x.y, y.y, z.y, w.y}, {x.z, y.z, z.z, w.z}}};
}

bool mirrors(const Matrix4& matrix)
{
    return Dot(Cross(matrix.columns[0].Xyz(), matrix.columns[1].Xyz()), matrix.columns[2].Xyz()) < 0;
}

/// Equal kinds come together when sorted by this. A collision only costs a draw.
std::uint64_t hashOf(const DrawQueue::Kind& kind)
{
    std::uint64_t hash = 0;
    for (const std::uint64_t part : {std::uint64_t{std::bit_cast<std::uintptr_t>(kind.mesh)},
                                     std::uint64_t{std::bit_cast<std::uintptr_t>(kind.material)},
                                     std::uint64_t{kind.firstIndex} << 32 | kind.indexCount,
                                     static_cast<std::uint64_t>(2 * kind.probe + kind.mirrored)})
        hash = (std::rotl(hash, 23) ^ part) * 0x9E3779B97F4A7C15;
    return hash >> 32;
}

} // namespace

void DrawQueue::Begin(const View& newView, std::span<const Bounds> probeAreas)
{
    view = &newView;
    probes = probeAreas;
    forShadows = false;
    items.clear();
    opaque.tickets.clear();
    blended.tickets.clear();
    instances.clear();
    bulbs.clear();
    geometry.vertices.clear();
    geometry.indices.clear();
}

void DrawQueue::BeginShadows(const View& newView)
{
    Begin(newView);
    forShadows = true;
}

void DrawQueue::AddMesh(const Mesh& mesh, const Matrix4& matrix, const Bounds& bounds, MaterialSlots materials,
                        const PropertyBlock* block, bool usesProbes)
{
    const std::vector<SubMesh>& parts = mesh.Data().subMeshes;
    const std::size_t firstItem = items.size();
    Instance instance{rowsOf(matrix)};
    for (std::size_t i = 0; i < parts.size() && !materials.empty(); ++i) {
        const Material* material = materials[std::min(i, materials.size() - 1)].get();
        if (!material || parts[i].indexCount == 0 || (forShadows && material->IsBlended()))
            continue;

        Kind kind{&mesh, material, parts[i].firstIndex, parts[i].indexCount, NoProbe, mirrors(matrix)};
        if (!forShadows) {
            instance.tint = material->GetTint(block);
            if (usesProbes && material->GetFloat("_Metallic") >= Mirrorlike)
                kind.probe = probeAt(bounds.Center());
        } else if (material->blend == BlendMode::Opaque && !material->doubleSided) {
            kind.material = nullptr;
            Kind* before = items.size() > firstItem ? &items.back().kind : nullptr;
            if (before && !before->material && before->firstIndex + before->indexCount == kind.firstIndex) {
                before->indexCount += kind.indexCount;
                continue;
            }
        }
        add(kind, instance, bounds);
    }
}

void DrawQueue::AddTintedMesh(const Mesh& mesh, const Matrix4& matrix, const Bounds& bounds, const Material& material,
                              const Tint& tint)
{
    const auto count = static_cast<std::uint32_t>(mesh.Data().indices.size());
    add({&mesh, forShadows ? nullptr : &material, 0, count, NoProbe, mirrors(matrix)}, {rowsOf(matrix), tint}, bounds);
}

void DrawQueue::AddBulbs(std::span<const Vector3> points, float radius, const Matrix4& matrix, const Tint& tint)
{
    if (forShadows)
        return;
    for (const Vector3 point : points)
        bulbs.push_back({{matrix.TransformPoint(point), radius}, tint.color.Xyz(), tint.emission});
}

void DrawQueue::AddGeometry(std::size_t firstIndex, const Bounds& bounds, const Material& material,
                            const PropertyBlock* block)
{
    const auto count = static_cast<std::uint32_t>(geometry.indices.size() - firstIndex);
    if (count > 0)
        add({nullptr, &material, static_cast<std::uint32_t>(firstIndex), count}, {rowsOf({}), material.GetTint(block)},
            bounds);
}

void DrawQueue::add(const Kind& kind, const Instance& instance, const Bounds& bounds)
{
    const auto item = static_cast<std::uint32_t>(items.size());
    // Positive floats sort like their bits.
    float depth = Distance(bounds.Center(), view->position);
    if (kind.material && kind.material->IsBlended()) {
        const auto order = static_cast<std::uint64_t>(std::int64_t{kind.material->order} + 0x80000000);
        blended.tickets.push_back({order << 32 | ~std::bit_cast<std::uint32_t>(depth), item});
    } else {
        // Wide things such as the ground are mostly behind others, wherever their centre is.
        depth += bounds.Extents().Length();
        opaque.tickets.push_back({hashOf(kind) << 32 | std::bit_cast<std::uint32_t>(depth), item});
    }
    items.push_back({kind, instance, depth});
}

void DrawQueue::Sort()
{
    gather(opaque);
    gather(blended);
    std::ranges::sort(opaque.batches, {}, &Batch::depth);
}

void DrawQueue::gather(Lane& lane)
{
    std::ranges::sort(lane.tickets, [](const Ticket& a, const Ticket& b) {
        return a.key != b.key ? a.key < b.key : a.item < b.item;
    });
    lane.batches.clear();
    for (const Ticket& ticket : lane.tickets) {
        const Item& item = items[ticket.item];
        if (lane.batches.empty() || lane.batches.back().kind != item.kind)
            lane.batches.push_back({item.kind, static_cast<std::uint32_t>(instances.size()), 0, item.depth});
        ++lane.batches.back().instanceCount;
        instances.push_back(item.instance);
    }
}

int DrawQueue::probeAt(Vector3 point) const
{
    int nearest = NoProbe;
    float shortest = Infinity;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const float distance = Distance(probes[i].Center(), point);
        if (distance < shortest && probes[i].Contains(point)) {
            nearest = static_cast<int>(i);
            shortest = distance;
        }
    }
    return nearest;
}

} // namespace engine
