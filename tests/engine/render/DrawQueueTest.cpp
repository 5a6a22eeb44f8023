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
        for (const SurfaceVertex& vertex : queue.Geometry().vertices)
            xs.push_back(vertex.position.x);
        return xs;
    };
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
    // Each triangle's corners as positions, read through the indices, so that a wrong offset into the vertices shows.
    const auto mergedCorners = [&] {
        queue.Begin(view);
        for (const Mesh* each : {&left, &middle, &right})
            queue.AddMesh(*each, {}, each->LocalBounds(), MaterialSlots(&material, 1), nullptr, false);
        queue.Sort();
        const DynamicGeometry& geometry = queue.Geometry();
        std::vector<Vector3> corners;
        for (const std::uint32_t index : geometry.indices) {
            EXPECT_LT(index, geometry.vertices.size());
            corners.push_back(index < geometry.vertices.size() ? geometry.vertices[index].position : Vector3{});
        }
        return corners;
    };
    const std::vector<Vector3> first = mergedCorners();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(mergedCorners(), first);
    EXPECT_EQ(mergedCorners(), first);
}
