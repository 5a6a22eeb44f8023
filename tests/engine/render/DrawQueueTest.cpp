#include "engine/render/DrawQueue.h"

#include "engine/geometry/Mesh.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <optional>

using namespace engine;

using DrawQueueTest = SceneTest;

namespace {

MeshData triangleAt(float x)
{
    MeshData data;
    const Vector3 normal = Vector3::Back;
    data.AddTriangle(data.AddVertex({x, 0, 5}, normal), data.AddVertex({x, 1, 5}, normal),
                     data.AddVertex({x + 1, 0, 5}, normal));
    return data;
}

/// The corners of the merged triangles, read through their indices, so that a wrong offset into the vertices shows.
std::vector<Vector3> mergedCorners(const DrawQueue& queue)
{
    std::vector<Vector3> corners;
    for (const DrawQueue::Batch& batch : queue.Opaque()) {
        if (batch.kind.mesh)
            continue;
        const DynamicGeometry& geometry = queue.GeometryOf(batch);
        for (std::uint32_t i = 0; i < batch.kind.indexCount; ++i) {
            const std::uint32_t index = geometry.indices.at(batch.kind.firstIndex + i);
            EXPECT_LT(index, geometry.vertices.size());
            corners.push_back(index < geometry.vertices.size() ? geometry.vertices[index].position : Vector3{});
        }
    }
    return corners;
}

} // namespace

TEST_F(DrawQueueTest, MergedCopiesOfAnEndedMeshAreNotReusedForOneThatTakesItsPlace)
{
    const auto material = std::make_shared<Material>();
    const View view({}, Quaternion::Identity, 60, 0.3f, 100, {0, 0, 64, 64});
    const Mesh neighbour(triangleAt(-3));
    // The same storage, so that the second mesh has the first one's address and revision.
    std::optional<Mesh> mesh(triangleAt(0));

    DrawQueue queue;
    const auto mergedXs = [&] {
        queue.Begin(view);
        for (const Mesh* each : std::initializer_list<const Mesh*>{&*mesh, &neighbour})
            queue.AddMesh(*each, {}, each->LocalBounds(), MaterialSlots(&material, 1), nullptr, false);
        queue.Sort();
        std::vector<float> xs;
        for (const Vector3 corner : mergedCorners(queue))
            xs.push_back(corner.x);
        return xs;
    };
    ASSERT_THAT(mergedXs(), testing::Contains(0.0f));
    // Twice, so that the copies are drawn from what was kept of them.
    ASSERT_THAT(mergedXs(), testing::Contains(0.0f));

    mesh.reset();
    mesh.emplace(triangleAt(10));
    const std::vector<float> xs = mergedXs();
    EXPECT_THAT(xs, testing::Contains(10.0f));
    EXPECT_THAT(xs, testing::Not(testing::Contains(0.0f)));
    EXPECT_THAT(xs, testing::Contains(-3.0f));
}

TEST_F(DrawQueueTest, MergedCopiesThatStayPutGiveTheSameTrianglesAgain)
{
    const auto material = std::make_shared<Material>();
    const View view({}, Quaternion::Identity, 60, 0.3f, 100, {0, 0, 64, 64});
    const Mesh left(triangleAt(-3));
    const Mesh middle(triangleAt(0));
    const Mesh right(triangleAt(3));

    DrawQueue queue;
    // The middle one where it is placed; the others stay put.
    const auto use = [&](Vector3 middlePosition) {
        queue.Begin(view);
        for (const Mesh* each : {&left, &middle, &right}) {
            const Matrix4 place = Matrix4::Compose(each == &middle ? middlePosition : Vector3{}, Quaternion::Identity);
            queue.AddMesh(*each, place, each->LocalBounds().Transformed(place), MaterialSlots(&material, 1), nullptr,
                          false);
        }
        queue.Sort();
        return mergedCorners(queue);
    };
    // The serial of the kept run that the merged draw takes its triangles from, or none.
    const auto keptSerial = [&]() -> std::optional<std::uint64_t> {
        for (const DrawQueue::Batch& batch : queue.Opaque()) {
            if (!batch.kind.mesh && batch.kind.run != DrawQueue::NoRun)
                return queue.Run(batch.kind.run).serial;
        }
        return std::nullopt;
    };

    // A run is put together once the copies have stayed put together twice.
    const std::vector<Vector3> first = use({});
    ASSERT_EQ(first.size(), 9u);
    EXPECT_FALSE(keptSerial());
    EXPECT_EQ(use({}), first);
    EXPECT_FALSE(keptSerial());
    EXPECT_EQ(use({}), first);
    const std::optional<std::uint64_t> kept = keptSerial();
    ASSERT_TRUE(kept);
    EXPECT_EQ(use({}), first);
    EXPECT_EQ(keptSerial(), kept) << "the driver's copy of the run has to be handed over again";

    // One that moves is worked out again, and the run is kept anew once all stay put.
    const std::vector<Vector3> moved = use({0, 2, 0});
    EXPECT_THAT(moved, testing::Contains(Vector3(0, 3, 5)));
    EXPECT_FALSE(keptSerial());
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(use({0, 2, 0}), moved);
    EXPECT_TRUE(keptSerial());
    EXPECT_NE(keptSerial(), kept);
}

TEST_F(DrawQueueTest, ManyCopiesAreDrawnByKindNearestFirstAndInTheirOrderAtOneDepth)
{
    const auto material = std::make_shared<Material>();
    const View view({}, Quaternion::Identity, 60, 0.3f, 1000, {0, 0, 64, 64});
    std::vector<std::unique_ptr<Mesh>> meshes;
    for (int i = 0; i < 6; ++i)
        meshes.push_back(std::make_unique<Mesh>(triangleAt(static_cast<float>(i))));

    // Each place twice, told apart by the red of its tint; no two tints alike, so that nothing is merged.
    constexpr int Places = 150;
    DrawQueue queue;
    queue.Begin(view);
    for (int place = 0; place < Places; ++place) {
        const Mesh& mesh = *meshes[static_cast<std::size_t>(place % 6)];
        const Matrix4 matrix = Matrix4::Compose({0, 0, static_cast<float>(place * 37 % 101)}, Quaternion::Identity);
        for (const float red : {static_cast<float>(place), place + 0.5f})
            queue.AddTintedMesh(mesh, matrix, mesh.LocalBounds().Transformed(matrix), *material, {{red, 0, 0, 1}, {}});
    }
    queue.Sort();

    ASSERT_EQ(queue.Opaque().size(), meshes.size());
    for (const DrawQueue::Batch& batch : queue.Opaque()) {
        ASSERT_EQ(batch.instanceCount, 2u * Places / meshes.size());
        const auto copies = queue.Instances().subspan(batch.firstInstance, batch.instanceCount);
        for (std::size_t i = 0; i < copies.size(); i += 2) {
            EXPECT_EQ(copies[i].rows[2].w, copies[i + 1].rows[2].w);
            EXPECT_EQ(copies[i].tint.color.x + 0.5f, copies[i + 1].tint.color.x);
            if (i > 0) {
                EXPECT_LT(copies[i - 1].rows[2].w, copies[i].rows[2].w);
            }
        }
    }
}
