/*
 * Checks how cameras map points to pixels and which renderers they show, by distance, layer, level
 * of detail and shadow. The scenes use a 90° view, in which half the visible height equals the
 * depth, so expected values follow from simple ratios. Several tests change a pose, mesh or
 * setting between two readings or work on an instantiated copy, because results kept from earlier
 * or taken from the original would be wrong there.
 */
#include "engine/render/Camera.h"

#include "engine/geometry/Generators.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Bulbs.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "support/SceneTest.h"

using namespace engine;

using CameraTest = SceneTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenWithinItsViewport)
{
    // The right half of 1280×720, looking along +x: at 90° and 10 m it shows 20 m on 720 pixels.
    Load(R"(return { Object "Eye" { position = { 1, 2, 3 }, rotation = { 0, 90, 0 },
                                    Camera { fieldOfView = 90, nearPlane = 1, viewport = { 0.5, 0, 0.5, 1 } } } })");
    const Camera& camera = Get<Camera>();
    const Vector3 point{11, 7, 1};
    // The right half's middle is at pixel 960. Looking along +x, right is -z, so the point lies 2
    // m right, 5 m up and 10 m ahead.
    const Vector3 pixel{960 + 2 * 36, 360 + 5 * 36, 10};

    EXPECT_TRUE(Near(camera.WorldToScreen(point), pixel, 0.01f));
    EXPECT_TRUE(Near(camera.ScreenToWorld(pixel), point));
    EXPECT_LT(camera.WorldToViewport({-5, 2, 3}).z, 0);
    const Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y});
    // The ray starts on the near plane, 1 m of the 10 m ahead, and so a tenth of the way to the
    // point: (1, 2, 3) + (1, 0.5, -0.2).
    EXPECT_TRUE(Near(ray.origin, {2, 2.5f, 2.8f}));
    EXPECT_TRUE(Near(ray.direction, Vector3{10, 5, -2}.Normalized()));
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneOrElseTheTopmost)
{
    Load(R"(return { Object "Top" { Camera { depth = 5 } }, Object "Low" { Camera {} },
                     Object "Tagged" { tag = "MainCamera", Camera { depth = -1 } } })");
    // Switching off the winner each time brings up the next: the tag beats a greater depth, then
    // depth decides, and without any enabled camera there is none.
    for (const char* name : {"Tagged", "Top", "Low"}) {
        EXPECT_EQ(Camera::Main(), &Get<Camera>(name));
        Get<Camera>(name).SetEnabled(false);
    }
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, VisibilityFollowsTheViewTheMaskAndLayerDistancesWithoutDrawing)
{
    Load(R"(return { Object "Eye" { Camera { fieldOfView = 90, farPlane = 100 } },
                     Object "Box" { layer = 3, MeshRenderer { mesh = Box { size = 2 } } } })");
    Camera& camera = Get<Camera>();
    const auto seenAt = [&](Vector3 position) {
        Get("Box").GetTransform().SetPosition(position);
        return Get<MeshRenderer>().IsVisible();
    };
    // The box's far lower edge is at height 10.5 and depth 11, just inside; one metre higher it is
    // at 11.5 and outside.
    EXPECT_TRUE(seenAt({0, 11.5f, 10})) << "its far lower edge is in view";
    EXPECT_FALSE(seenAt({0, 12.5f, 10}));
    EXPECT_FALSE(seenAt({0, 0, -5}));
    // The near face, at 101 m, is already beyond the far plane.
    EXPECT_FALSE(seenAt({0, 0, 102}));

    camera.layerCullDistances[3] = 20;
    // By depth the box begins at 17 m, within the layer's 20. Its nearest edge is about 24 m from
    // the eye, so spherical culling hides it below.
    EXPECT_TRUE(seenAt({18, 0, 18}));
    EXPECT_FALSE(seenAt({0, 0, 22}));
    camera.sphericalCulling = true;
    EXPECT_FALSE(seenAt({18, 0, 18}));

    camera.cullingMask = camera.cullingMask.Without({3});
    EXPECT_FALSE(seenAt({0, 0, 5}));
}

TEST_F(CameraTest, VisibilityFollowsATurningCameraAGrowingMeshAndACopyPlacedElsewhere)
{
    // Views and bounds are kept between readings: each change here must still be seen at the next one.
    Load(R"(return { Object "Eye" { Camera { fieldOfView = 90 } },
                     Object "Box" { position = { 0, 0, 10 }, MeshRenderer { mesh = Box { size = 2 } } } })");
    Transform& eye = Get("Eye").GetTransform();
    MeshRenderer& box = Get<MeshRenderer>();
    EXPECT_TRUE(box.IsVisible());
    eye.SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(box.IsVisible());
    eye.SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(box.IsVisible());

    // The copy is made after the original's bounds were read, and may not go on using them.
    Object& copy = Instantiate(Get("Box"));
    copy.GetTransform().SetPosition({0, 0, -10});
    EXPECT_FALSE(copy.FindComponent<MeshRenderer>()->IsVisible());

    // At 10 m the view reaches 10 m up: a box of 2 m at 15 m is out of it until it grows to 12 m.
    Get("Box").GetTransform().SetPosition({0, 15, 10});
    EXPECT_FALSE(box.IsVisible());
    // The change goes through the mesh, not the renderer. The lower edge drops from 14 m to 9 m
    // and comes into view.
    box.mesh->SetData(shapes::Box({12, 12, 12}));
    EXPECT_TRUE(box.IsVisible());
}

TEST_F(CameraTest, TheRunningRenderersAreThoseASearchFindsEnabledOldestFirst)
{
    // The culling takes its renderers from this list; it must stay what a search of all of them would give.
    Load(R"(return { Object "Stand" { MeshRenderer { mesh = Box { size = 1 } },
                                      Object "Sign" { Bulbs { points = { { 0, 0, 0 } } } } },
                     Object "Smoke" { ParticleSystem {} } })");
    // Compares the order as well as the members, then returns the number for the caller to check.
    const auto expectSearched = [&] {
        std::vector<Renderer*> searched;
        ForEachLoaded<Renderer>([&](Renderer& renderer) {
            if (renderer.IsActiveAndEnabled())
                searched.push_back(&renderer);
        });
        EXPECT_TRUE(std::ranges::equal(Renderer::Running(), searched));
        return searched.size();
    };
    EXPECT_EQ(expectSearched(), 3);

    Get<MeshRenderer>().SetEnabled(false);
    Get<ParticleSystem>().SetEnabled(false);
    EXPECT_EQ(expectSearched(), 1);
    // Enabled in the opposite order to the search, they must still be listed in the search's
    // order.
    Get<ParticleSystem>().SetEnabled(true);
    Get<MeshRenderer>().SetEnabled(true);
    EXPECT_EQ(expectSearched(), 3);

    Get("Stand").SetActive(false);
    // The copy of an inactive object is inactive too. Switched on, its two renderers join the
    // smoke: three.
    Object& copy = Instantiate(Get("Stand"));
    copy.SetActive(true);
    EXPECT_EQ(expectSearched(), 3);
    // The original comes back after its copy was switched on, but is older and must be listed
    // before it.
    Get("Stand").SetActive(true);
    EXPECT_EQ(expectSearched(), 5);

    Destroy(Get("Sign"));
    Destroy(copy.GetTransform().Child(0).GetObject());
    // Both signs are gone after this frame, which leaves two meshes and the smoke.
    Step();
    EXPECT_EQ(expectSearched(), 3);
}

TEST_F(CameraTest, TheBoundsOfBulbsFollowTheirPoseRadiusAndPointsAlsoInACopy)
{
    Load(R"(return { Object "Lamp" { position = { 0, 0, 10 }, Bulbs { points = { { 1, 0, 0 } }, radius = 0.5 } } })");
    Bulbs& bulbs = Get<Bulbs>();
    // The size is twice the radius in each direction, here 1 m, around the point moved by the
    // object's position.
    EXPECT_EQ(bulbs.KeptWorldBounds(), Bounds::Around({1, 0, 10}, Vector3::One));
    Get("Lamp").GetTransform().SetPosition({0, 2, 10});
    EXPECT_EQ(bulbs.KeptWorldBounds(), Bounds::Around({1, 2, 10}, Vector3::One));
    bulbs.radius = 1;
    EXPECT_EQ(bulbs.KeptWorldBounds(), Bounds::Around({1, 2, 10}, Vector3::One * 2));
    // The points span 4 m along x, and a radius of 1 m at both ends makes 6; their middle is x =
    // 1.
    bulbs.SetPoints({{-1, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(bulbs.KeptWorldBounds(), Bounds::Around({1, 2, 10}, {6, 2, 2}));

    Object& copy = Instantiate(Get("Lamp"));
    copy.GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(copy.FindComponent<Bulbs>()->KeptWorldBounds(), Bounds::Around({1, 0, 0}, {6, 2, 2}));
}

TEST_F(CameraTest, LevelsOfDetailFollowTheSizeInThePictureAlsoInACopy)
{
    Load(R"(local function box() return MeshRenderer { mesh = Box { size = 2 } } end
            local fine, coarse, both = box(), box(), box()
            return { Object "Eye" { Camera { fieldOfView = 90 } },
                     Object "Model" { fine, coarse, both,
                         LodGroup { { screenHeight = 0.1, renderers = { fine, both } },
                                    { screenHeight = 0.02, renderers = { coarse, both } } } } })");
    // Working on the copy shows that its group switches the copy's own renderers and not those of
    // the original.
    Object& model = Instantiate(Get("Model"));
    // At 90° it fills 1 / distance of the picture, so the levels end at 10 m and 50 m times the bias.
    const auto shownAt = [&](float distance) {
        model.GetTransform().SetPosition({0, 0, distance});
        std::string shown;
        // One mark per renderer, in the order fine, coarse, both; `both` belongs to two levels and
        // stays visible through them.
        for (const MeshRenderer* renderer : model.FindComponents<MeshRenderer>())
            shown += renderer->IsVisible() ? 'x' : '-';
        return shown;
    };
    QualitySettings& quality = Use<QualitySettings>();
    quality.lodBias = 1;
    EXPECT_EQ(shownAt(9), "x-x");
    EXPECT_EQ(shownAt(11), "-xx");
    EXPECT_EQ(shownAt(51), "---");
    quality.lodBias = 2;
    // A bias of 2 moves the first end from 10 m to 20 m.
    EXPECT_EQ(shownAt(19), "x-x");
    // Leaving out level 0 shows the coarse one even close by.
    quality.finestLod = 1;
    EXPECT_EQ(shownAt(3), "-xx");

    LodGroup& group = *model.FindComponent<LodGroup>();
    // At 21 m the one level left has ended, so its two renderers vanish.
    group.SetLevels({group.Levels()[0]});
    EXPECT_EQ(shownAt(21), "-x-") << "a renderer in no level is always shown";
}

TEST_F(CameraTest, ShadowsTakeACoarserLevelButOnlyOneThatCastsOne)
{
    Load(R"(local fine, coarse = MeshRenderer { mesh = Box { size = 2 } }, MeshRenderer { mesh = Box { size = 2 } }
            return { Object "Eye" { Camera { fieldOfView = 90 } },
                     Object "Model" { fine, coarse,
                         LodGroup { { screenHeight = 0.1, renderers = { fine } },
                                    { screenHeight = 0.02, renderers = { coarse } } } } })");
    Use<QualitySettings>().lodBias = 1;
    Object& model = Instantiate(Get("Model"));
    const auto renderers = model.FindComponents<MeshRenderer>();
    // The picture's levels end at 10 m and 50 m, the shadow's at half those distances.
    const auto levelsAt = [&](float distance) {
        // The first two marks are for the picture, the two after the space for the shadow.
        model.GetTransform().SetPosition({0, 0, distance});
        const View& view = Get<Camera>().CurrentView();
        std::string levels;
        for (const MeshRenderer* renderer : renderers)
            levels += renderer->HasDetailFor(view) ? 'x' : '-';
        levels += ' ';
        for (const MeshRenderer* renderer : renderers)
            levels += renderer->HasShadowDetailFor(view) ? 'x' : '-';
        return levels;
    };
    EXPECT_EQ(levelsAt(4), "x- x-");
    // 7 m is within the picture's 10 m but past the shadow's 5 m, so the two differ.
    EXPECT_EQ(levelsAt(7), "x- -x");
    // The shadow's last level would end at 25 m, but holds on as long as the picture shows it.
    EXPECT_EQ(levelsAt(30), "-x -x") << "the coarsest level casts while it is drawn";
    EXPECT_EQ(levelsAt(51), "-- --");

    renderers[1]->castShadows = false;
    EXPECT_EQ(levelsAt(7), "x- x-") << "a level without casters leaves the shadow to the finer one";
}

TEST(ViewTest, TheScreenAreaOfABoxIsWhereItsCornersFallOrAllWhenItReachesBehindTheEye)
{
    // At 90° a view of 200×100 pixels shows 4 m by 2 m at a depth of 1 m; its viewport starts at (10, 20).
    const View view({}, {}, 90, 0.1f, 100, {10, 20, 200, 100});
    // At depth d the view reaches 2d to either side and d up or down. The left edge takes x = 1 at
    // the far depth 4, pixel 122.5; the right edge takes x = 2 at the near depth 2, pixel 160.
    const Rectangle ahead = view.PixelsCovering({{1, 0.5f, 2}, {2, 1, 4}});
    // The box's nearest corners reach farthest out from the middle, its farthest ones least.
    EXPECT_FLOAT_EQ(ahead.x, 10 + 100 + 1.0f / (2 * 4) * 100);
    EXPECT_FLOAT_EQ(ahead.Max().x, 10 + 100 + 2.0f / (2 * 2) * 100);
    EXPECT_FLOAT_EQ(ahead.y, 20 + 50 + 0.5f / 4 * 50);
    EXPECT_FLOAT_EQ(ahead.Max().y, 20 + 50 + 1.0f / 2 * 50);

    // Corners behind the eye have no place in the picture, so the whole viewport is taken.
    EXPECT_EQ(view.PixelsCovering({{-1, -1, -1}, {1, 1, 1}}), view.pixels);
    // At 60 m the view reaches 120 m to the side, and the box begins at 200.
    EXPECT_TRUE(view.PixelsCovering({{-300, -1, 50}, {-200, 1, 60}}).IsEmpty()) << "beside the view";
    EXPECT_TRUE(view.PixelsCovering(Bounds{}).IsEmpty());
}
