/*
 * Checks light bookkeeping by arithmetic alone, with no window or scene. A grid is filled with
 * light volumes and asked which it lists at points where range and cone settle the answer; each
 * filling replaces the one before. A shadow projection is built around a view and asked whether it
 * holds the view's corners and where among its texels the world's origin falls.
 */
#include "engine/render/LightGrid.h"
#include "engine/render/ShadowVolume.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <random>

using namespace engine;

TEST(LightGrid, ListsEveryLightThatReachesAPointAndFewOthers)
{
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto within = [&](float size) {
        return Vector3{between(-size, size), between(-size, size), between(-size, size)};
    };
    std::vector<LightVolume> lights;
    // Lights 0, 4, 8 and so on have a half angle of 180 degrees, so the cone test below turns none
    // of their samples away and they act as lamps.
    for (int i = 0; i < 24; ++i)
        lights.push_back({within(30), within(1).Normalized(), between(5, 20), i % 4 == 0 ? 180 : between(5, 80)});
    LightGrid grid;
    grid.Fill(lights);

    for (std::size_t i = 0; i < lights.size(); ++i) {
        const LightVolume& light = lights[i];
        for (int sample = 0; sample < 2000; ++sample) {
            const Vector3 offset = within(light.range);
            if (offset.Length() > light.range || Angle(offset, light.direction) > light.halfAngle)
                continue;
            const Vector3 point = light.position + offset;
            // A cell holds a light's index plus one, as 0 marks an empty place: light 3 is looked
            // for as 4. A count of 2 would be a light listed twice.
            ASSERT_EQ(std::ranges::count(grid.At(point), i + 1), 1) << "light " << i;
            ASSERT_LE(Distance(point, light.BoundingSphere().center), light.BoundingSphere().radius + 1e-3f);
        }
    }

    grid.Fill(std::array{LightVolume{{}, Vector3::Forward, 20, 10}});
    EXPECT_EQ(grid.At({0, 0, 15})[0], 1);
    // The point lies atan(6 / 10), about 31 degrees, off an axis with a half angle of 10.
    EXPECT_EQ(grid.At({6, 0, 10})[0], 0) << "beside the cone";
    EXPECT_EQ(grid.At({0, 0, 500})[0], 0) << "beyond the grid";

    // A lamp high on a mast is not listed at the ground below it, nor one at the ground up at the mast's top.
    grid.Fill(std::array{LightVolume{{0, 0, 0}, Vector3::Down, 5}, LightVolume{{0, 30, 0}, Vector3::Down, 5}});
    EXPECT_EQ(grid.At({1, 0, 0}), (LightGrid::Cell{1}));
    EXPECT_EQ(grid.At({1, 30, 0}), (LightGrid::Cell{2}));

    // Nor is a beam aimed upwards from a mast, whose bounding sphere reaches the ground beside the mast.
    const LightVolume beam{{0, 6, 0}, Vector3{2, 1, 0}.Normalized(), 28, 10};
    ASSERT_LT(beam.BoundingSphere().center.y - beam.BoundingSphere().radius, 0);
    grid.Fill(std::array{LightVolume{{0, 0, 0}, Vector3::Down, 5}, beam});
    // About 58 degrees off the beam's axis, while the next point lies right on it.
    EXPECT_EQ(grid.At({10, 0, 0}), (LightGrid::Cell{}));
    EXPECT_EQ(grid.At({10, 11, 0}), (LightGrid::Cell{2}));
}

TEST(ShadowVolume, CoversTheViewAndMovesByWholeTexels)
{
    constexpr int Texels = 1024;
    const Vector3 sun = Vector3{1, -2, 0.5f}.Normalized();
    for (const ShadowFit fit : {ShadowFit::Close, ShadowFit::Stable}) {
        for (const float x : {0.0f, 0.013f, 7.77f}) {
            const View view({x, 3, 0}, Quaternion::Euler(10, 40 * x, 0), 60, 0.2f, 1000, {0, 0, 1280, 720});
            const Matrix4 projection = ShadowVolume::Around(view, 5, 70, sun, Texels, fit).projection;
            // Bits 0 and 1 choose the side and height of the corner, bit 2 the far distance of 70
            // over the near one of 5.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 ray = view.RayThrough({corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f});
                const Vector3 mapped = projection.TransformPoint(view.position + ray * (corner & 4 ? 70 : 5));
                EXPECT_TRUE(Bounds::Around({}, {2, 2, 2}).Contains(mapped));
            }
            // The map is 2 units wide, so one unit is 512 texels and an x of 0.25 is texel 128. A
            // fraction here would let shadow edges crawl as the view moves.
            const float originTexel = projection.Translation().x * Texels / 2;
            EXPECT_NEAR(originTexel, std::round(originTexel), 0.01f);
        }
    }
}
