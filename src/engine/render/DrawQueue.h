#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Mesh;

/// What one view or one shadow map has to draw, sorted into as few draws as it can be: copies of one sub-mesh are one
/// instanced draw, and small opaque meshes that are drawn alike are moved into place and drawn as one. It keeps its
/// memory from one use to the next, and the merged triangles of copies that stay where they are from one draw to the
/// next, so that the driver's copy of them can be kept too.
class DrawQueue : public Tracked {
public:
    static constexpr int NoProbe = -1;
    static constexpr std::uint32_t NoRun = ~0u;
    /// Materials at least this metallic show enough of their surroundings to be worth a probe.
    static constexpr float MirrorlikeMetal = 0.5f;

    /// All that the copies in one draw have in common.
    struct Kind {
        /// None for a run of the queue's own Geometry.
        const Mesh* mesh = nullptr;
        /// None for a plain shadow caster.
        const Material* material = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int probe = NoProbe;
        bool mirrored = false;
        /// Of a draw without a mesh: the kept run whose triangles it draws, or NoRun for those of Geometry.
        std::uint32_t run = NoRun;

        bool operator==(const Kind&) const = default;
    };

    /// Merged copies that were all drawn before where they stand now, in the same order.
    struct KeptRun {
        /// Changes whenever its triangles do, and differs from that of any other run of the same queue; 0 while the
        /// run is only noted.
        std::uint64_t serial = 0;
        DynamicGeometry geometry;
    };

    struct Batch {
        Kind kind;
        std::uint32_t firstInstance;
        std::uint32_t instanceCount;
        float depth;
        /// The copies of sub-meshes that it draws: more than its instances once small meshes are merged.
        std::uint32_t copies = 0;
        /// Where all its copies lie.
        Bounds bounds;
    };

    /// A batch of a mesh has its copies merged with others of the same looks when it has at most so many triangles.
    static constexpr std::uint32_t MostMergedTriangles = 600;

    struct Instance {
        std::array<Vector4, 3> rows;
        Tint tint;
    };

    struct Bulb {
        Sphere sphere;
        Vector3 glass;
        Vector3 emission;
    };

    /// Metal within one of `probeAreas` reflects that probe. The view and the areas must last until Sort.
    void Begin(const View& newView, std::span<const Bounds> probeAreas = {});
    /// Takes only opaque meshes, without their looks.
    void BeginShadows(const View& newView);

    /// Sub-mesh i takes material i, or the last one.
    void AddMesh(const Mesh& mesh, const Matrix4& matrix, const Bounds& bounds, MaterialSlots materials,
                 const PropertyBlock* block, bool usesProbes);
    /// All of the mesh with one opaque material, in colours of its own.
    void AddTintedMesh(const Mesh& mesh, const Matrix4& matrix, const Bounds& bounds, const Material& material,
                       const Tint& tint);
    void AddBulbs(std::span<const Vector3> points, float radius, const Matrix4& matrix, const Tint& tint);
    /// Queues the triangles that Geometry has gained since it had `firstIndex` indices.
    void AddGeometry(std::size_t firstIndex, const Bounds& bounds, const Material& material,
                     const PropertyBlock* block);
    void Sort();

    const View& GetView() const { return *view; }
    bool IsForShadows() const { return forShadows; }
    DynamicGeometry& Geometry() { return geometry; }
    const DynamicGeometry& Geometry() const { return geometry; }
    /// The triangles that a batch without a mesh draws: the queue's Geometry, or a kept run.
    const DynamicGeometry& GeometryOf(const Batch& batch) const
    {
        return batch.kind.run == NoRun ? geometry : keptRuns[batch.kind.run].geometry;
    }
    const KeptRun& Run(std::uint32_t run) const { return keptRuns[run]; }
    /// Nearest first, so that hidden pixels are not shaded.
    std::span<const Batch> Opaque() const { return opaque.batches; }
    /// By their materials' order, then farthest first.
    std::span<const Batch> Blended() const { return blended.batches; }
    std::span<const Instance> Instances() const { return instances; }
    std::span<const Bulb> Bulbs() const { return bulbs; }

private:
    struct Item {
        Kind kind;
        Instance instance;
        float depth;
        Bounds bounds;
    };
    struct Ticket {
        std::uint64_t key;
        std::uint32_t item;
    };
    struct Lane {
        std::vector<Ticket> tickets;
        std::vector<Batch> batches;
    };

    /// A batch of the opaque lane that may be merged, and a key that brings alike ones together.
    struct Mergeable {
        std::uint64_t key;
        std::uint32_t batch;
    };

    void add(const Kind& kind, const Instance& instance, const Bounds& bounds);
    /// In the order of their keys, then of their items: `tickets` itself, or `dealt`.
    std::span<const Ticket> sorted(std::vector<Ticket>& tickets);
    void gather(Lane& lane);
    void mergeSmall();
    bool canMerge(const Batch& batch) const;
    bool mergesWith(const Batch& a, const Batch& b) const;
    /// Appends a batch's copies in place, as kept from an earlier use where they have not moved since.
    void appendKept(const Batch& batch);
    /// Tells apart the batches whose copies are kept, and puts the batch's copies into `placements`.
    std::uint64_t shapeOf(const Batch& batch);
    /// The slot of the batch's kept copies where those are its copies as they stand now.
    std::optional<std::uint32_t> keptSlotOf(const Batch& batch);
    /// The kept run of the copies in `memberSlots`, or NoRun the first time that they stay put together.
    std::uint32_t keptRun();
    /// Puts the copies in `memberSlots` together.
    void fill(KeptRun& run);
    void forgetEnded();
    void append(const Batch& batch);
    int probeAt(Vector3 point) const;

    const View* view = nullptr;
    std::span<const Bounds> probes;
    bool forShadows = false;
    std::vector<Item> items;
    Lane opaque;
    Lane blended;
    std::vector<Ticket> dealt;
    std::vector<Instance> instances;
    std::vector<Bulb> bulbs;
    std::vector<Mergeable> mergeable;
    std::vector<Batch> kept;
    /// For each vertex of the sub-mesh being merged, its place among those that its corners use, or Unplaced.
    std::vector<std::uint32_t> placed;
    /// The vertices that its corners use, in the order of their first use, with their colours.
    std::vector<std::uint32_t> usedVertices;
    std::vector<Pixel> usedColors;
    /// Its corners, as places in `usedVertices`.
    std::vector<std::uint32_t> localCorners;
    DynamicGeometry geometry;

    /// One copy of a sub-mesh that is merged, as far as its vertices depend on it.
    struct Placement {
        const Mesh* mesh;
        std::uint32_t revision;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        std::array<Vector4, 3> rows;
    };
    /// The vertices of a batch's copies from an earlier merge, kept while they stay where they are. Batches are told
    /// apart by the sub-mesh and the number of copies, so one whose copies move is worked out again in its own place.
    struct KeptCopies {
        std::uint64_t lastUse = 0;
        /// The copies of a mesh that has ended are dropped at the next use, so that its memory goes with its scene
        /// and a mesh that takes its address is not drawn with its vertices.
        Lifetime mesh;
        /// Changes whenever the copies do, and differs from that of any other copies of this queue.
        std::uint64_t serial = 0;
        std::vector<Placement> placements;
        std::vector<SurfaceVertex> vertices;
        /// From the first vertex on.
        std::vector<std::uint32_t> indices;
    };
    struct KeptEntry {
        std::uint64_t shape;
        std::uint32_t slot;
    };
    std::vector<KeptCopies> keptCopies;
    /// By shape.
    std::vector<KeptEntry> keptIndex;
    std::vector<Placement> placements;
    std::uint64_t uses = 0;
    std::uint64_t serials = 0;

    /// When a run of merged copies was last drawn, and the serials of its members' kept copies.
    struct KeptRunEntry {
        std::uint64_t lastUse = 0;
        std::vector<std::uint64_t> members;
    };
    std::vector<KeptRun> keptRuns;
    std::vector<KeptRunEntry> keptRunEntries;
    std::vector<std::uint32_t> memberSlots;
    std::vector<std::uint64_t> memberSerials;
};

} // namespace engine
