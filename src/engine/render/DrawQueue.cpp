#include "engine/render/DrawQueue.h"

#include "engine/geometry/Mesh.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

std::array<Vector4, 3> rowsOf(const Matrix4& matrix)
{
    const auto& [x, y, z, w] = matrix.columns;
    return {{{x.x, y.x, z.x, w.x}, {x.y, y.y, z.y, w.y}, {x.z, y.z, z.z, w.z}}};
}

bool mirrors(const Matrix4& matrix)
{
    return Dot(Cross(matrix.columns[0].Xyz(), matrix.columns[1].Xyz()), matrix.columns[2].Xyz()) < 0;
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t part)
{
    return (std::rotl(hash, 23) ^ part) * 0x9E3779B97F4A7C15;
}

/// Equal kinds come together when sorted by this. A collision only costs a draw.
std::uint64_t hashOf(const DrawQueue::Kind& kind)
{
    // Serial numbers rather than addresses, so that the order of the draws, which decides between surfaces at the
    // same depth, is the same from run to run.
    std::uint64_t hash = mix(0, kind.mesh ? kind.mesh->Serial() : 0);
    hash = mix(hash, kind.material ? kind.material->Serial() : 0);
    hash = mix(hash, std::uint64_t{kind.firstIndex} << 32 | kind.indexCount);
    hash = mix(hash, static_cast<std::uint64_t>(2 * kind.probe + kind.mirrored));
    return hash >> 32;
}

bool operator==(const Tint& a, const Tint& b)
{
    return a.color == b.color && a.emission == b.emission;
}

constexpr std::uint32_t Unplaced = ~0u;

/// A placement's rows as they are stored, so that equal ones give the same vertices to the bit.
std::array<std::uint32_t, 12> bitsOf(const std::array<Vector4, 3>& rows)
{
    return std::bit_cast<std::array<std::uint32_t, 12>>(rows);
}

/// Merged copies that no view has had for so many uses of the queue give their place to others.
constexpr std::uint64_t ForgottenAfter = 64;
/// The same for the runs that they are drawn in. A view that moves puts other copies together at nearly every use, so
/// these go sooner: on a walk, each run would otherwise hold its vertices, and the driver its copy, for seconds.
constexpr std::uint64_t RunForgottenAfter = 8;

/// To the bit, so that kept vertices are those that would be worked out now.
constexpr auto samePlacement = [](const auto& a, const auto& b) {
    return a.mesh == b.mesh && a.revision == b.revision && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && bitsOf(a.rows) == bitsOf(b.rows);
};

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
            if (usesProbes && material->GetFloat("_Metallic") >= MirrorlikeMetal)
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
    // Copies, which the compiler knows that no stored bulb changes, so that it need not read them again for each.
    const Matrix4 place = matrix;
    const Vector3 glass = tint.color.Xyz();
    const Vector3 emission = tint.emission;
    for (const Vector3& point : points)
        bulbs.push_back({{place.TransformPoint(point), radius}, glass, emission});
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
    items.emplace_back(kind, instance, depth, bounds);
}

void DrawQueue::Sort()
{
    gather(opaque);
    gather(blended);
    mergeSmall();
    std::ranges::sort(opaque.batches, {}, &Batch::depth);
}

std::span<const DrawQueue::Ticket> DrawQueue::sorted(std::vector<Ticket>& tickets)
{
    constexpr auto before = [](const Ticket& a, const Ticket& b) {
        return a.key != b.key ? a.key < b.key : a.item < b.item;
    };
    constexpr std::size_t FewTickets = 64;
    if (tickets.size() < FewTickets) {
        std::ranges::sort(tickets, before);
        return tickets;
    }
    // Dealt out by the top byte of their keys first, which in the opaque lane is the hash of their kind, so that
    // only short heaps are sorted. The order is the same as that of one sort of them all.
    constexpr int Shift = 56;
    std::array<std::uint32_t, 257> starts{};
    for (const Ticket& ticket : tickets)
        ++starts[(ticket.key >> Shift) + 1];
    for (std::size_t heap = 1; heap < starts.size(); ++heap)
        starts[heap] += starts[heap - 1];
    std::array<std::uint32_t, 256> next;
    std::copy_n(starts.begin(), next.size(), next.begin());
    // As large as the lane's own list may grow, so that it takes memory only when the list does.
    if (dealt.capacity() < tickets.capacity())
        dealt.reserve(tickets.capacity());
    dealt.resize(tickets.size());
    for (const Ticket& ticket : tickets)
        dealt[next[ticket.key >> Shift]++] = ticket;
    for (std::size_t heap = 0; heap < next.size(); ++heap) {
        if (const std::uint32_t count = starts[heap + 1] - starts[heap]; count > 1)
            std::ranges::sort(std::span(dealt).subspan(starts[heap], count), before);
    }
    return dealt;
}

void DrawQueue::gather(Lane& lane)
{
    lane.batches.clear();
    for (const Ticket& ticket : sorted(lane.tickets)) {
        const Item& item = items[ticket.item];
        if (lane.batches.empty() || lane.batches.back().kind != item.kind)
            lane.batches.push_back({item.kind, static_cast<std::uint32_t>(instances.size()), 0, item.depth});
        lane.batches.back().bounds.Include(item.bounds);
        ++lane.batches.back().instanceCount;
        ++lane.batches.back().copies;
        instances.push_back(item.instance);
    }
}

bool DrawQueue::canMerge(const Batch& batch) const
{
    if (!batch.kind.mesh || batch.kind.indexCount / 3 * batch.instanceCount > MostMergedTriangles)
        return false;
    const Tint& first = instances[batch.firstInstance].tint;
    for (std::uint32_t i = 1; i < batch.instanceCount; ++i) {
        if (!(instances[batch.firstInstance + i].tint == first))
            return false;
    }
    return true;
}

bool DrawQueue::mergesWith(const Batch& a, const Batch& b) const
{
    return a.kind.material == b.kind.material && a.kind.probe == b.kind.probe &&
           instances[a.firstInstance].tint == instances[b.firstInstance].tint;
}

/// Blended surfaces keep their order, so only opaque ones are merged. The vertices are moved on the processor, which
/// costs less than a draw for a mesh of a few hundred triangles.
void DrawQueue::mergeSmall()
{
    ++uses;
    forgetEnded();
    mergeable.clear();
    for (std::size_t i = 0; i < opaque.batches.size(); ++i) {
        const Batch& batch = opaque.batches[i];
        if (!canMerge(batch))
            continue;
        const Tint& tint = instances[batch.firstInstance].tint;
        std::uint64_t key = mix(batch.kind.material ? batch.kind.material->Serial() : 0,
                                static_cast<std::uint64_t>(batch.kind.probe + 1));
        for (const float channel : {tint.color.x, tint.color.y, tint.color.z, tint.color.w, tint.emission.x,
                                    tint.emission.y, tint.emission.z})
            key = mix(key, std::bit_cast<std::uint32_t>(channel));
        mergeable.push_back({key, static_cast<std::uint32_t>(i)});
    }
    std::ranges::sort(mergeable, [](const Mergeable& a, const Mergeable& b) {
        return a.key != b.key ? a.key < b.key : a.batch < b.batch;
    });

    kept.clear();
    for (auto run = mergeable.begin(); run != mergeable.end();) {
        const Batch& first = opaque.batches[run->batch];
        auto end = run + 1;
        while (end != mergeable.end() && end->key == run->key && mergesWith(first, opaque.batches[end->batch]))
            ++end;
        if (end - run >= 2) {
            Batch merged{{nullptr, first.kind.material, static_cast<std::uint32_t>(geometry.indices.size()), 0,
                          first.kind.probe},
                         static_cast<std::uint32_t>(instances.size()),
                         1,
                         Infinity,
                         0};
            const Tint tint = instances[first.firstInstance].tint;
            // Where every copy stands as it did at the last use, the triangles are those of a run kept from then.
            memberSlots.clear();
            for (auto member = run; member != end; ++member) {
                const std::optional<std::uint32_t> slot = keptSlotOf(opaque.batches[member->batch]);
                if (!slot)
                    break;
                memberSlots.push_back(*slot);
            }
            if (memberSlots.size() == static_cast<std::size_t>(end - run))
                merged.kind.run = keptRun();
            const bool fromRun = merged.kind.run != NoRun;
            if (fromRun) {
                merged.kind.firstIndex = 0;
                merged.kind.indexCount = static_cast<std::uint32_t>(keptRuns[merged.kind.run].geometry.indices.size());
            }
            for (auto member = run; member != end; ++member) {
                Batch& batch = opaque.batches[member->batch];
                if (!fromRun)
                    appendKept(batch);
                merged.depth = std::min(merged.depth, batch.depth);
                merged.bounds.Include(batch.bounds);
                merged.copies += batch.copies;
                batch.instanceCount = 0;
            }
            if (!fromRun)
                merged.kind.indexCount = static_cast<std::uint32_t>(geometry.indices.size()) - merged.kind.firstIndex;
            instances.push_back({rowsOf({}), tint});
            kept.push_back(merged);
        }
        run = end;
    }
    std::erase_if(opaque.batches, [](const Batch& batch) { return batch.instanceCount == 0; });
    opaque.batches.insert(opaque.batches.end(), kept.begin(), kept.end());
}

std::uint64_t DrawQueue::shapeOf(const Batch& batch)
{
    const Kind& kind = batch.kind;
    const std::uint32_t revision = kind.mesh->Revision();
    placements.clear();
    for (std::uint32_t copy = 0; copy < batch.instanceCount; ++copy)
        placements.push_back(
            {kind.mesh, revision, kind.firstIndex, kind.indexCount, instances[batch.firstInstance + copy].rows});
    return mix(mix(mix(std::bit_cast<std::uintptr_t>(kind.mesh), std::uint64_t{revision} << 32 | kind.firstIndex),
                   std::uint64_t{kind.indexCount} << 32 | batch.instanceCount),
               static_cast<std::uint64_t>(kind.probe + 1));
}

std::optional<std::uint32_t> DrawQueue::keptSlotOf(const Batch& batch)
{
    const std::uint64_t shape = shapeOf(batch);
    const auto entry = std::ranges::lower_bound(keptIndex, shape, {}, &KeptEntry::shape);
    if (entry == keptIndex.end() || entry->shape != shape ||
        !std::ranges::equal(keptCopies[entry->slot].placements, placements, samePlacement))
        return std::nullopt;
    keptCopies[entry->slot].lastUse = uses;
    return entry->slot;
}

std::uint32_t DrawQueue::keptRun()
{
    memberSerials.clear();
    for (const std::uint32_t slot : memberSlots)
        memberSerials.push_back(keptCopies[slot].serial);
    for (std::size_t i = 0; i < keptRunEntries.size(); ++i) {
        KeptRunEntry& entry = keptRunEntries[i];
        if (entry.members == memberSerials) {
            // Copies that have stayed put together twice are likely to go on doing so.
            entry.lastUse = uses;
            if (keptRuns[i].serial == 0)
                fill(keptRuns[i]);
            return static_cast<std::uint32_t>(i);
        }
    }

    // The place of a run that has not been drawn for a while, or a new one. A view that moves puts other copies
    // together at nearly every use, so a run is only noted at first, and put together when it comes again.
    const auto oldest = std::ranges::min_element(keptRunEntries, {}, &KeptRunEntry::lastUse);
    std::uint32_t slot;
    if (oldest != keptRunEntries.end() && oldest->lastUse + RunForgottenAfter < uses) {
        slot = static_cast<std::uint32_t>(oldest - keptRunEntries.begin());
    } else {
        slot = static_cast<std::uint32_t>(keptRuns.size());
        keptRuns.emplace_back();
        keptRunEntries.emplace_back();
    }
    keptRunEntries[slot] = {uses, memberSerials};
    keptRuns[slot].serial = 0;
    keptRuns[slot].geometry.vertices.clear();
    keptRuns[slot].geometry.indices.clear();
    return NoRun;
}

void DrawQueue::fill(KeptRun& run)
{
    run.serial = ++serials;
    for (const std::uint32_t member : memberSlots) {
        const KeptCopies& copies = keptCopies[member];
        const auto firstVertex = static_cast<std::uint32_t>(run.geometry.vertices.size());
        run.geometry.vertices.insert(run.geometry.vertices.end(), copies.vertices.begin(), copies.vertices.end());
        AppendShifted(run.geometry.indices, copies.indices, firstVertex);
    }
}

void DrawQueue::appendKept(const Batch& batch)
{
    const auto firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
    if (const std::optional<std::uint32_t> slot = keptSlotOf(batch)) {
        const KeptCopies& kept = keptCopies[*slot];
        geometry.vertices.insert(geometry.vertices.end(), kept.vertices.begin(), kept.vertices.end());
        AppendShifted(geometry.indices, kept.indices, firstVertex);
        return;
    }

    // Copies of this shape that have moved keep their place; others take that of copies that have not been drawn for
    // a while, or a new one.
    const std::uint64_t shape = shapeOf(batch);
    auto entry = std::ranges::lower_bound(keptIndex, shape, {}, &KeptEntry::shape);
    if (entry == keptIndex.end() || entry->shape != shape) {
        auto oldest = std::ranges::min_element(keptCopies, {}, &KeptCopies::lastUse);
        std::uint32_t slot;
        if (oldest != keptCopies.end() && (oldest->placements.empty() || oldest->lastUse + ForgottenAfter < uses)) {
            slot = static_cast<std::uint32_t>(oldest - keptCopies.begin());
            std::erase_if(keptIndex, [&](const KeptEntry& old) { return old.slot == slot; });
        } else {
            slot = static_cast<std::uint32_t>(keptCopies.size());
            keptCopies.emplace_back();
        }
        entry = keptIndex.insert(std::ranges::lower_bound(keptIndex, shape, {}, &KeptEntry::shape), {shape, slot});
    }
    keptCopies[entry->slot].lastUse = uses;

    const std::size_t firstCorner = geometry.indices.size();
    append(batch);
    KeptCopies& kept = keptCopies[entry->slot];
    kept.mesh = batch.kind.mesh->GetLifetime();
    kept.serial = ++serials;
    kept.placements.assign(placements.begin(), placements.end());
    kept.vertices.assign(geometry.vertices.begin() + firstVertex, geometry.vertices.end());
    kept.indices.clear();
    AppendShifted(kept.indices, std::span(geometry.indices).subspan(firstCorner), 0u - firstVertex);
}

void DrawQueue::forgetEnded()
{
    std::vector<std::uint64_t> forgotten;
    for (KeptCopies& kept : keptCopies) {
        if (!kept.placements.empty() && !kept.mesh.IsAlive()) {
            forgotten.push_back(kept.serial);
            kept = {};
        }
    }
    if (forgotten.empty())
        return;
    std::erase_if(keptIndex, [&](const KeptEntry& entry) { return keptCopies[entry.slot].placements.empty(); });
    // The runs with those copies go too, with their memory.
    for (std::size_t i = 0; i < keptRuns.size(); ++i) {
        if (std::ranges::find_first_of(keptRunEntries[i].members, forgotten) != keptRunEntries[i].members.end()) {
            keptRuns[i] = {};
            keptRunEntries[i] = {};
        }
    }
}

void DrawQueue::append(const Batch& batch)
{
    const MeshData& mesh = batch.kind.mesh->Data();
    // A sub-mesh mostly uses a short run of a large mesh's vertices. Which ones, in the order of their first corner,
    // and their colours are the same for every copy, so they are worked out once.
    const auto corners = std::span(mesh.indices).subspan(batch.kind.firstIndex, batch.kind.indexCount);
    const auto [lowest, highest] = std::ranges::minmax(corners);
    placed.assign(highest - lowest + 1, Unplaced);
    usedVertices.clear();
    usedColors.clear();
    localCorners.clear();
    for (const std::uint32_t i : corners) {
        std::uint32_t& at = placed[i - lowest];
        if (at == Unplaced) {
            at = static_cast<std::uint32_t>(usedVertices.size());
            usedVertices.push_back(i);
            usedColors.push_back(Pixel::From(mesh.colors[i]));
        }
        localCorners.push_back(at);
    }

    for (std::uint32_t copy = 0; copy < batch.instanceCount; ++copy) {
        const auto& [rowX, rowY, rowZ] = instances[batch.firstInstance + copy].rows;
        const Vector3 x{rowX.x, rowY.x, rowZ.x}, y{rowX.y, rowY.y, rowZ.y}, z{rowX.z, rowY.z, rowZ.z};
        const Vector3 offset{rowX.w, rowY.w, rowZ.w};
        const float handedness = Sign(Dot(Cross(x, y), z));
        // As the shaders turn them: the cofactors keep normals square to an unevenly scaled surface.
        const Vector3 normalX = Cross(y, z), normalY = Cross(z, x), normalZ = Cross(x, y);

        const auto firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
        for (std::size_t k = 0; k < usedVertices.size(); ++k) {
            const std::uint32_t i = usedVertices[k];
            const Vector3 p = mesh.positions[i], n = mesh.normals[i];
            geometry.vertices.push_back({x * p.x + y * p.y + z * p.z + offset,
                                         (normalX * n.x + normalY * n.y + normalZ * n.z).Normalized() * handedness,
                                         mesh.uvs[i], usedColors[k]});
        }
        const std::size_t firstCorner = geometry.indices.size();
        AppendShifted(geometry.indices, localCorners, firstVertex);
        // A mirrored copy keeps its front by turning the order of its corners.
        if (handedness < 0) {
            for (std::size_t corner = firstCorner; corner + 2 < geometry.indices.size(); corner += 3)
                std::swap(geometry.indices[corner + 1], geometry.indices[corner + 2]);
        }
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
