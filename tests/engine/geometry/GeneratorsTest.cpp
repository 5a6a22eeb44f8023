/*
 * Checks the generated shapes by measuring them instead of comparing vertex lists. Signed volume
 * shows whether a solid is closed and wound outwards, a second helper compares normals with faces,
 * and further tests look at texture direction, size, degenerate input and slots. The helpers take
 * any indexed triangle mesh, so a new shape needs just a row with its exact volume.
 */
#include "engine/geometry/Generators.h"
#include "support/Near.h"

#include <gmock/gmock.h>

namespace engine::shapes {
namespace {

/// By the divergence theorem: right only for a closed solid whose faces all point outwards.
float volumeOf(MeshData mesh)
{
    // Moves the mesh off the origin. The sum for a closed solid does not change, but a missing
    // face that lay in a plane through the origin would otherwise add nothing and go unnoticed.
    mesh.Transform(Matrix4::Compose({1, 2, 3}, {}));
    double sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](std::size_t k) { return mesh.positions[mesh.indices[i + k]]; };
        // Six times the signed volume of the tetrahedron between the origin and the triangle; a
        // face wound inwards is subtracted.
        sum += Dot(at(0), Cross(at(1), at(2)));
    }
    return static_cast<float>(sum / 6);
}

bool normalsAgreeWithFaces(const MeshData& mesh)
{
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // Steps back to the first corner of the triangle that holds i: for i = 7 that is 6.
        const auto at = [&](std::size_t k) { return mesh.positions[mesh.indices[i - i % 3 + k]]; };
        // Half is the cosine of 60 degrees, which lets smooth normals lean away from the flat face
        // but refuses one that points inwards.
        if (Dot(Cross(at(1) - at(0), at(2) - at(0)).Normalized(), mesh.normals[mesh.indices[i]]) < 0.5f)
            return false;
    }
    return true;
}

Outline square(float half)
{
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

MeshData mirrored(MeshData mesh)
{
    // The single negative scale mirrors the mesh, so Transform has to reverse the winding as well.
    // A volume of 6 becomes 6 * 2 * 1 * 3 = 36, and stays positive only then.
    mesh.Transform(Matrix4::Compose({}, Quaternion::Euler(10, 20, 30), {-2, 1, 3}));
    return mesh;
}

TEST(Generators, SolidsAreClosedFaceOutwardsAndHoldTheirVolume)
{
    const std::vector<Vector2> ring{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}};
    // The corner is given twice, so a stretch without length must not spoil the mitre. A section
    // of area 1 along 2 + 3 gives the volume 5.
    const std::vector<Vector3> elbow{{0, 0, 0}, {0, 2, 0}, {0, 2, 0}, {3, 2, 0}};
    // The volumes are exact. The lathed ring is Pi * (4 - 1) * 1, the frame (16 - 4) * 0.5 = 6
    // once the hole is turned round, and each frustum of height 1 has (16 + 8 + 4) / 3.
    const struct {
        const char* name;
        MeshData mesh;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"box bevelled down to an octahedron", Box({2, 2, 2}, 1), 4.0f / 3},
        {"mirrored box", mirrored(Box({1, 2, 3})), 36},
        {"cylinder", Cylinder(1, 1, 2, 64), 2 * Pi},
        {"cone", Cylinder(1, 0, 3, 64), Pi},
        {"sphere", Sphere(1, 64), 4 * Pi / 3},
        {"torus", Torus(2, 0.5f, 64, 64), Pi * Pi},
        {"lathed ring", Lathe(ring, {.sides = 64}), 3 * Pi},
        {"frame whose hole runs the same way round", Extrude(std::vector{square(2), square(1)}, 0.5f), 6},
        {"two frustums back to back", Extrude(std::vector<Outline>{square(2)}, 2, 1), 2 * (16 + 8 + 4) / 3.0f},
        {"mitred elbow", Sweep(square(0.5f), elbow), 5},
    };
    for (const auto& solid : cases) {
        // The tolerance of 0.6 percent covers the flat facets of the round shapes, which enclose
        // slightly less than the true curve.
        EXPECT_NEAR(volumeOf(solid.mesh), solid.volume, solid.volume * 0.006f) << solid.name;
        EXPECT_TRUE(normalsAgreeWithFaces(solid.mesh)) << solid.name;
    }
}

TEST(Generators, PicturesStandUprightAndUnmirroredForSomeoneInFront)
{
    // At radius 2, one side from 150 to 210 degrees is a chord of 2 * 2 * sin(30) = 2, so this
    // wall spans -1 to 1 like the other two pictures.
    const std::vector<Vector2> wall{{2, -1}, {2, 1}};
    for (const MeshData& mesh :
         {Fill(std::vector<Outline>{square(1)}), Box({2, 2, 2}), Lathe(wall, {.sides = 1, .from = 150, .to = 210})}) {
        int corners = 0;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            // Keeps the face towards -z, where the viewer stands; the box has five others.
            if (mesh.normals[i].z > -0.9f)
                continue;
            // Stretches uvs from 0..1 to -1..1, so that u must grow with x and v with y. The z is
            // compared with itself and does not count.
            EXPECT_TRUE(Near({mesh.uvs[i].x * 2 - 1, mesh.uvs[i].y * 2 - 1, mesh.positions[i].z}, mesh.positions[i]));
            ++corners;
        }
        EXPECT_EQ(corners, 4);
    }
}

TEST(Generators, ATrussSpansItsLengthAndTapers)
{
    const MeshData truss = Truss({.length = 6, .bottomSize = {2, 1}, .topSize = {0.5f, 0.5f}, .chordRadius = 0.05f});
    // The sizes are measured between chord centres, so a radius of 0.05 on both sides makes 2 into
    // 2.1 and 1 into 1.1.
    EXPECT_TRUE(Near(truss.ComputeBounds().Size(), {2.1f, 6, 1.1f}, 0.05f));
    for (Vector3 position : truss.positions)
        EXPECT_LT(std::abs(position.x), Lerp(1, 0.25f, position.y / 6) + 0.06f);
}

TEST(Generators, TooFewPointsGiveAnEmptyMesh)
{
    // Two equal points make a path without length, which leaves nothing to sweep along.
    EXPECT_EQ(Tube(std::vector<Vector3>(2), 1).TriangleCount(), 0u);
    EXPECT_EQ(Lathe({}).TriangleCount(), 0u);
    EXPECT_EQ(Extrude(std::vector<Outline>{{{0, 0}, {1, 1}}}, 1).TriangleCount(), 0u);
}

TEST(MeshData, AppendingGathersEachSlotIntoOneRun)
{
    MeshData whole;
    float height = 0;
    for (const char* slot : {"paint", "steel", "paint"}) {
        MeshData piece = Plane({1, 1});
        piece.SetSlot(slot);
        whole.Append(piece, Matrix4::Compose({0, height++, 0}, {}));
    }
    using testing::FieldsAre;
    // A plane has 6 indices. The paint pieces at heights 0 and 2 are joined into the first 12, so
    // the steel at height 1 moves back to start at 12.
    EXPECT_THAT(whole.subMeshes, testing::ElementsAre(FieldsAre("paint", 0, 12), FieldsAre("steel", 12, 6)));
    EXPECT_EQ(whole.positions[whole.indices[6]].y, 2);
    EXPECT_EQ(whole.positions[whole.indices[12]].y, 1);
}

} // namespace
} // namespace engine::shapes
