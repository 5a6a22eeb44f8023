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
