/*
 * Draws small scenes into an offscreen window and checks the colours of the captured picture,
 * along with draw, instance and shader counts. A test describes its objects in a script, which
 * Show puts behind a shared prelude, loads and draws; later changes to objects or settings show
 * once Draw has run again. The picture is 120 pixels for 20 m of ground, so a ground point x, z
 * lands on pixel 60 + 6x, 60 + 6z. Most checks compare points whose light, cover or order follows
 * from the scene's geometry.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/DynamicRenderer.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

/// A level square of 4 m.
class Patch : public DynamicRenderer {
public:
    // The second argument is the full size, so 4 stands for 2 m to either side, which must agree
    // with the corners below.
    Bounds WorldBounds() const override { return Bounds::Around(GetTransform().Position(), {4, 0, 4}); }

protected:
    void buildGeometry(const View&, DynamicGeometry& geometry) override
    {
        // Corners are placed in the world from the position alone; a rotation or scale of the
        // object has no effect on them.
        const auto corner = [&](float x, float z) {
            return SurfaceVertex{GetTransform().Position() + Vector3{x, 0, z}};
        };
        geometry.AddQuad(corner(-2, -2), corner(-2, 2), corner(2, 2), corner(2, -2));
    }
};

float brightness(Color color)
{
    return (color.r + color.g + color.b) / 3;
}

// Alpha is left out of the comparison. The tolerance of 0.03 is between 7 and 8 steps of an 8-bit
// channel.
testing::AssertionResult IsColor(Color actual, Color expected)
{
    return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.03f);
}

/// Each scene has a camera 10 m above the origin that looks down on 20 m by 20 m, with +z upwards in the picture.
class PictureTest : public SceneTest {
protected:
    static constexpr int Side = 120;
    // The same colours as red, green and blue in the script's prelude: CC is 204, and 204 / 255 is
    // 0.8. Change both together.
    static constexpr Color Red{0.8f, 0, 0}, Green{0, 0.8f, 0}, Blue{0, 0, 0.8f};

    void SetUp() override
    {
        auto opened = Window::Open({.width = Side, .height = Side, .offscreen = true});
        // Ends SetUp before a window that failed to open is moved from.
        ASSERT_TRUE(opened) << opened.Message();
        window = std::move(*opened);
        Use<Screen>().SetSize(Side, Side);
        graphics = std::move(*Graphics::Create());
        // Has to come before a script is loaded that names Patch as a component.
        Register<Patch>();
    }

    void Show(std::string_view objects)
    {
        // The objects are pasted into the table that the script returns, so they must be a
        // comma-separated list of Lua expressions. They can use the locals of the prelude; ground
        // and night are part of the returned scene just where a test names them.
        Load(std::string(R"(
            local red, green, blue = "#CC0000", "#00CC00", "#0000CC"
            local function flat(color) return Material { shader = "Unlit", color = color } end
            local function tile(name, position, size, material)
                return Object(name) { position = position, MeshRenderer { mesh = Plane { size = size }, material = material } }
            end
            local ground = tile("Ground", { 0, 0, 0 }, 40, Material { color = "#B0B0B0", smoothness = 0 })
            local night = Object "Air" { Atmosphere { sky = Material { shader = "Sky", nightBlend = 1 } } }
            return { Object "Eye" { position = { 0, 10, 0 }, rotation = { 90, 0, 0 },
                                    Camera { fieldOfView = 90, clear = "Color" } }, )") +
             std::string(objects) + "}");
        Draw();
    }

    void Draw()
    {
        // One frame for each call, and picture is replaced by its capture. Statistics read
        // afterwards belong to this frame.
        graphics->Draw();
        picture = window->Capture();
    }

    /// The colour in which a point shows.
    Color At(Vector3 point)
    {
        // Projects with the camera's present pose but reads the last capture, so after moving the
        // eye Draw must run before this. Raised points spread outwards: {5, 0, 0} is at pixel 90
        // across, {5, 5, 0} would be at 120 and just outside.
        const Vector3 pixel = Get<Camera>("Eye").WorldToScreen(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Declared before graphics, so that it is destroyed after it.
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
    Screenshot picture;
};

} // namespace

TEST_F(PictureTest, WhileNoCameraIsLeftTheLastPictureHoldsStill)
{
    Draw();
    EXPECT_TRUE(IsColor(picture.At(Side / 2, Side / 2), Color::Black)) << "nothing has been drawn yet";
    Show(R"(tile("Tile", { 0, 0, 0 }, 40, flat(red)))");
    // From here on nothing clears or fills the picture, so the red has to outlast both frames.
    Get("Eye").SetActive(false);
    Draw();
    Draw();
    EXPECT_TRUE(IsColor(picture.At(Side / 2, Side / 2), Red));
}

TEST_F(PictureTest, CopiesWithTheirOwnColoursShareOneDrawAndMirroredOnesStillShow)
{
    Show(R"(tile("Tile", { -5, 0, 0 }, 2, flat(red)))");
    const int drawCalls = Use<DrawStatistics>().drawCalls;
    PropertyBlock block;
    block.SetColor("_Color", Green);
    // The copy at x = 5, z = 5 shows at pixel 90, 90 and takes its green from the block, while the
    // material it shares stays red.
    Instantiate(Get("Tile"), {5, 0, 5}, {}).FindComponent<MeshRenderer>()->SetPropertyBlock(block);
    // At 50 m this one is far outside the 10 m seen to each side, which is why two instances are
    // counted below and not three.
    Instantiate(Get("Tile"), {50, 0, 0}, {});
    Draw();

    EXPECT_TRUE(IsColor(picture.At(30, 60), Red));
    EXPECT_TRUE(IsColor(picture.At(90, 90), Green));
    EXPECT_TRUE(IsColor(picture.At(90, 30), Color::Black));
    EXPECT_EQ(Use<DrawStatistics>().drawCalls, drawCalls);
    EXPECT_EQ(Use<DrawStatistics>().instances, 2);

    // A negative scale on one axis turns the winding of the triangles round, so without a
    // correction the face seen from above would count as a back face.
    Instantiate(Get("Tile"), {0, 0, 0}, {}).GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(IsColor(At({}), Red));
}

TEST_F(PictureTest, SmallMeshesWithOneMaterialAreOneDrawYetKeepTheirPlacesFacesAndMoves)
{
    // The function is there to hand one and the same material to three tiles. A Material written
    // out in each tile would make three materials, and the check for a shared one below would
    // fail.
    Show(R"(ground, Object "Sun" { rotation = { 90, 0, 0 }, Light { type = "Sun" } },
            (function(paint) return {
                tile("Small", { -5, 1, -5 }, 2, paint),
                tile("Wide", { 5, 1, 5 }, 3, paint),
                Object "Mirrored" { position = { 5, 1, -5 }, scale = { -1, 1, 2 },
                                    MeshRenderer { mesh = Plane { size = 1.5 }, material = paint } } }
            end)(Material { color = red, smoothness = 0 }))");
    const auto& small = Get<MeshRenderer>("Small");
    ASSERT_EQ(Get<MeshRenderer>("Wide").GetMaterial(), small.GetMaterial());
    ASSERT_NE(Get<MeshRenderer>("Wide").mesh, small.mesh);
    const int drawCalls = Use<DrawStatistics>().drawCalls;
    // The ground and the three tiles: merged meshes are still counted one by one.
    EXPECT_EQ(Use<DrawStatistics>().instances, 4);

    const Color lit = At({-5, 1, -5});
    EXPECT_GT(lit.r, lit.g + 0.3f);
    // The second point is 1.2 m from the middle of the mirrored tile, whose half length is 0.75 m
    // before scaling and 1.5 m after, so it is lit only if the scale of 2 along z is applied.
    for (const Vector3 point : {Vector3{5.5f, 1, 5.5f}, Vector3{5.5f, 1, -6.2f}})
        EXPECT_TRUE(IsColor(At(point), lit)) << point.x << " " << point.z;
    // Each point is just off a tile: 1.5 m from the middle of Small, which reaches 1 m, and 2 m
    // from that of Mirrored, which reaches 0.75 m.
    for (const Vector3 beside : {Vector3{-6.5f, 1, -5}, Vector3{7, 1, -5}})
        EXPECT_FALSE(IsColor(At(beside), lit)) << beside.x;

    // The merged vertices are kept from frame to frame, until one of them moves.
    Get("Small").GetTransform().SetPosition({-5, 1, 5});
    Draw();
    EXPECT_TRUE(IsColor(At({-5, 1, 5}), lit));
    EXPECT_FALSE(IsColor(At({-5, 1, -5}), lit));

    Get("Wide").SetActive(false);
    Get("Mirrored").SetActive(false);
    Draw();
    // Small alone takes as many draws as the three did together, so they must have been one.
    EXPECT_EQ(Use<DrawStatistics>().drawCalls, drawCalls);
}

TEST_F(PictureTest, MergedMeshesThatStayPutAreDrawnAgainFromWhatWasKeptOfThem)
{
    // The patch's triangles come before the merged ones in the frame's own vertices, so that drawing the kept ones
    // from those would show.
    Show(R"(ground, Object "Patch" { position = { 6, 0.5, 6 }, Patch { material = flat(blue) } },
            (function(paint) return { tile("Left", { -5, 1, -5 }, 2, paint), tile("Right", { -5, 1, 5 }, 3, paint) }
            end)(flat(red)))");
    ASSERT_NE(Get<MeshRenderer>("Right").mesh, Get<MeshRenderer>("Left").mesh);
    // One point on each merged tile, one on the patch and one on bare ground, so that triangles
    // drawn from the wrong vertices show as a missing or a stray colour.
    const std::array points{Vector3{-5, 1, -5}, Vector3{-5, 1, 5}, Vector3{6, 0.5f, 6}, Vector3{0, 0, 0}};
    std::array<Color, points.size()> first{};
    std::ranges::transform(points, first.begin(), [&](Vector3 point) { return At(point); });
    ASSERT_GT(first[0].r, first[0].b + 0.3f);
    ASSERT_GT(first[2].b, first[2].r + 0.3f);
    // DrawQueueTest sees a run put together at the third use that is alike. With the frame drawn
    // by Show, this loop ends on the fourth, which can draw from a run kept earlier.
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(IsColor(At(points[i]), first[i])) << "frame " << frame << ", point " << i;
    }
}

TEST_F(PictureTest, AVertexLitSurfaceTakesTheLampsAtItsCorners)
{
    // The tile's corners are at 8 m. The red lamp hangs 1 m above one of them, while the green one
    // is over 11 m from all four with a range of 4, so it must leave no trace even right beneath
    // itself.
    Show(R"(night, tile("Tile", { 0, 0, 0 }, 16, Material { vertexLit = true }),
        Object "Corner" { position = { -8, 1, -8 }, Light { color = "#FF0000", range = 4 } },
        Object "Middle" { position = { 0, 1, 0 }, Light { color = "#00FF00", range = 4 } })");
    EXPECT_GT(At({-7, 0, -7}).r, At({7, 0, 7}).r + 0.3f);
    EXPECT_NEAR(At({}).g, At({7, 0, 7}).g, 0.05f);
}

TEST_F(PictureTest, AParticleThatWouldFillTheViewIsLeftOut)
{
    Show(R"(Object "Puff" { ParticleSystem { material = flat(red), bursts = { { count = 1 } }, startSpeed = 0,
                                             startSize = 8, largestOnScreen = 1 } })");
    // Show has drawn before any time passed; the step lets the burst come out. With a speed of 0
    // the particle stays at the origin.
    Step();
    Draw();
    EXPECT_TRUE(IsColor(At({}), Red));
    // With a field of view of 90 degrees the view is twice as wide as the distance. From 10 m the
    // particle takes 8 / 20 = 0.4 of it, from 3.9 m it takes 8 / 7.8, which is above the limit of
    // 1.
    Get("Eye").GetTransform().SetPosition({0, 3.9f, 0});
    Draw();
    EXPECT_TRUE(IsColor(At({}), Color::Black));
}

TEST_F(PictureTest, TexturesStandUprightAndFollowTheirChanges)
{
    Show(R"(tile("Tile", { 0, 0, 0 }, 20, flat("#FFFFFF")))");
    // Rows run from the bottom, so red is the lower half and belongs at negative z, lower in the
    // picture.
    const auto texture = std::make_shared<Texture>(Image{1, 2, {Pixel::From(Red), Pixel::From(Blue)}});
    Material& material = *Get<MeshRenderer>().GetMaterial();
    material.SetTexture("_MainTex", texture);
    Draw();
    EXPECT_TRUE(IsColor(At({0, 0, -8}), Red));
    EXPECT_TRUE(IsColor(At({0, 0, 8}), Blue));

    texture->SetImage(Image{1, 2, {Pixel::From(Red), Pixel::From(Green)}});
    // The point at z = -8 is a tenth of the way up the tile. Moved by 0.7 it reads at 0.8, in the
    // upper half, which is green since the pixels were replaced in the same texture.
    material.SetTextureOffset("_MainTex", {0, 0.7f});
    Draw();
    EXPECT_TRUE(IsColor(At({0, 0, -8}), Green));
}

TEST_F(PictureTest, LowerTextureQualityAndResolutionEachBlurFineDetail)
{
    Show(R"(tile("Tile", { 0, 0, 0 }, 20, flat("#FFFFFF")))");
    Image stripes = Image::Filled(Side, Side, Color::Black);
    // The width is even, so every second pixel in the list makes upright stripes, red in the even
    // columns. The tile fills the view at one texel to a pixel, which puts pixel 60 on red and 61
    // on black.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2)
        stripes.pixels[i] = Pixel::From(Red);
    const auto texture = std::make_shared<Texture>(stripes);
    texture->mipmaps = true;
    Get<MeshRenderer>().GetMaterial()->SetTexture("_MainTex", texture);
    const auto contrast = [&] {
        Draw();
        return picture.At(60, 60).r - picture.At(61, 60).r;
    };
    EXPECT_NEAR(contrast(), Red.r, 0.03f);
    // One level down, each red column is averaged with its black neighbour and the contrast goes.
    Use<QualitySettings>().droppedMipLevels = 1;
    EXPECT_NEAR(contrast(), 0, 0.03f);
    // Back to full detail first, so that the lower resolution has to do the blurring by itself.
    Use<QualitySettings>().droppedMipLevels = 0;
    EXPECT_NEAR(contrast(), Red.r, 0.03f);
    Use<Screen>().SetResolution(640, 360);
    EXPECT_NEAR(contrast(), 0, 0.03f);
}

TEST_F(PictureTest, TheSunCastsShadowsAtEveryQualityUntilTheyAreSwitchedOff)
{
    // The sun shines towards +x at 45 degrees, so the shadow of the roof at x = -4, 4 m up, falls
    // on the origin. The point at z = 5 is the lit ground it is compared with.
    Show(R"(ground, tile("Roof", { -4, 4, 0 }, 2, Material {}),
            Object "Sun" { rotation = { 45, 90, 0 }, Light { type = "Sun", shadows = "Hard" } })");
    const auto shade = [&] {
        Draw();
        return brightness(At({0, 0, 5})) - brightness(At({0, 0, 0}));
    };
    QualitySettings& quality = Use<QualitySettings>();
    EXPECT_GT(shade(), 0.15f);
    quality.shadowCascades = 2;
    quality.shadowFit = ShadowFit::Stable;
    // The ground is 10 m from the eye, so it lies within both shadow distances.
    for (const float distance : {20.0f, 100.0f}) {
        quality.shadowDistance = distance;
        EXPECT_GT(shade(), 0.15f) << distance;
    }
    quality.shadows = ShadowMode::Disabled;
    EXPECT_NEAR(shade(), 0, 0.02f);
}

TEST_F(PictureTest, ASpotLightsItsConeThroughItsCookieAndCanBeShadowed)
{
    // The cone's half angle of 45 degrees lights a circle of 8 m radius from 8 m up. The point at
    // -9, -9 is nearly 13 m out and serves as the dark reference.
    Show(R"(ground, night, tile("Shade", { 2, 4, 0 }, 1, Material {}),
            Object "Spot" { position = { 0, 8, 0 }, rotation = { 90, 0, 0 },
                            Light { type = "Spot", spotAngle = 90, range = 30, intensity = 2 } })");
    const auto lit = [&](Vector3 point) { return brightness(At(point)) > brightness(At({-9, 0, -9})) + 0.2f; };
    EXPECT_TRUE(lit({4.6f, 0, 0}) && lit({-3, 0, -3}));
    EXPECT_FALSE(lit({0, 0, 9}));

    Light& spot = Get<Light>();
    Image upperRight = Image::Filled(2, 2, Color::Black);
    // Of the four quarters one lets light through, the one towards +x and +z, so a flipped or
    // turned cookie would light the wrong point.
    upperRight.At(1, 1) = Pixel::From(Color::White);
    spot.cookie = std::make_shared<Texture>(upperRight);
    Draw();
    EXPECT_TRUE(lit({3, 0, 3}));
    EXPECT_FALSE(lit({-3, 0, 3}) || lit({3, 0, -3}));

    // Without the cookie, what darkens a point inside the cone can be the shadow alone.
    spot.cookie.reset();
    spot.shadows = LightShadows::Hard;
    Draw();
    // Seen from the lamp, the tile halfway down covers x from 3 to 5 on the ground. Seen from the
    // eye it hides the ground only up to about 4.2, so 4.6 is in shadow and yet in sight.
    EXPECT_FALSE(lit({4.6f, 0, 0}));
    EXPECT_TRUE(lit({-4.6f, 0, 0}));
}

TEST_F(PictureTest, ALampLightsWhatItReachesWhenOneDrawAlsoHoldsFarThingsAndLeavesTheRestDark)
{
    // Two small tiles of one material are one draw. The lamps' loops are left out of a draw that no lamp reaches, and
    // the cookies' out of one that no lamp with a cookie reaches.
    Show(R"(night, (function(paint) return {
                tile("West", { -6, 0, 0 }, 2, paint), tile("East", { 6, 0, 0 }, 2.5, paint),
                tile("South", { 0, 0, -6 }, 2, Material { color = "#A8A8A8", smoothness = 0 }),
                tile("Alone", { 0, 0, 6 }, 2, Material { color = red, smoothness = 0 }) }
            end)(Material { color = "#B0B0B0", smoothness = 0 }),
            Object "Lamp" { position = { -6, 1, 0 }, Light { type = "Point", range = 3, intensity = 2 } },
            Object "Spot" { position = { 0, 2, -6 }, rotation = { 90, 0, 0 },
                            Light { type = "Spot", spotAngle = 90, range = 4, intensity = 2 } })");
    Image upperRight = Image::Filled(2, 2, Color::Black);
    upperRight.At(1, 1) = Pixel::From(Color::White);
    Get<Light>("Spot").cookie = std::make_shared<Texture>(upperRight);
    // The lamps are out of reach of this tile, so it gives the level of the night by itself.
    const float dark = brightness(At({0, 0, 6}));
    const auto lit = [&](Vector3 point) { return brightness(At(point)) > dark + 0.2f; };

    struct Case {
        Vector3 lamp;
        Vector3 litTile;
        Vector3 darkTile;
    };
    // The lamp changes ends between the cases. The two tiles are 12 m apart and its range is 3, so
    // a draw that holds both must light one and leave the other dark.
    for (const auto& [lamp, litTile, darkTile] :
         {Case{{-6, 1, 0}, {-6, 0, 0}, {6, 0, 0}}, Case{{6, 1, 0}, {6, 0, 0}, {-6, 0, 0}}}) {
        Get("Lamp").GetTransform().SetPosition(lamp);
        Draw();
        EXPECT_TRUE(lit(litTile)) << litTile.x;
        EXPECT_FALSE(lit(darkTile)) << darkTile.x;
        EXPECT_TRUE(lit({0.5f, 0, -5.5f})) << "through the cookie";
        EXPECT_FALSE(lit({-0.5f, 0, -6.5f})) << "the cookie's dark quarter";
        EXPECT_FALSE(lit({0, 0, 6}));
    }
}

TEST_F(PictureTest, ASubmittedPictureIsReportedFinishedOnceTheDriverHasDrawnIt)
{
    EXPECT_TRUE(graphics->HasFinished()) << "nothing outstanding";
    Show(R"(ground, Object "Sun" { rotation = { 50, 30, 0 }, Light { type = "Sun", shadows = "Soft" } })");
    // Calls the graphics directly, as the fixture's Draw would also capture the picture before it
    // is submitted.
    graphics->Draw();
    graphics->Submit();
    // The deadline turns a frame that never finishes into a failed check instead of an endless
    // loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!graphics->HasFinished() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(graphics->HasFinished());
}

TEST_F(PictureTest, ABeamShowsInTheAirButNotThroughWalls)
{
    // The beam runs along the ground plane beneath the lid. At the far edge of what the lid hides,
    // z = 8, it is about 3 m in radius and the lid is 5 m up, so no part of the beam there lies in
    // front of it.
    Show(R"(tile("Lid", { 0, 5, 3 }, 2, flat("#000000")),
            Object "Spot" { position = { 0, 0, -9 }, Light { type = "Spot", spotAngle = 20, range = 30, intensity = 4, beam = 1 } })");
    EXPECT_TRUE(IsColor(At({}), Color::Black));
    Get("Eye").Add<VolumetricLightEffect>();
    Draw();
    EXPECT_GT(brightness(At({})), 0.15f);
    // Over the origin the beam is 9 m from its lamp and about 1.6 m in radius, so 5 m to the side
    // is clear air.
    EXPECT_TRUE(IsColor(At({5, 0, 0}), Color::Black));
    EXPECT_TRUE(IsColor(At({0, 5, 3}), Color::Black));

    // The lamp is now 5 m above the eye and shines straight down, which puts the eye on the beam's
    // axis.
    Get("Spot").GetTransform().SetPose({0, 15, 0}, Quaternion::Euler(90, 0, 0));
    Draw();
    EXPECT_GT(brightness(At({})), 0.15f) << "from inside the beam";
}

TEST_F(PictureTest, LitBulbsBloom)
{
    Show(R"(night, Object "Lamp" { Bulbs { points = { { 0, 0, 0 } }, radius = 0.6,
                                         material = Material { shader = "Emissive Color", color = "#FFFFFF" } } },
            Object "Spot" { position = { -6, -4, 0 }, rotation = { -90, 0, 0 },
                            Light { type = "Spot", spotAngle = 20, range = 30, intensity = 4, beam = 1 } })");
    EXPECT_GT(brightness(At({})), 0.95f);
    EXPECT_TRUE(IsColor(At({2.2f, 0, 0}), Color::Black));
    Get("Eye").Add<BloomEffect>().intensity = 0.5f;
    Draw();
    // Taken 1.6 m outside the bulb's edge, where the check above found black, so the light here is
    // bloom.
    const float halo = brightness(At({2.2f, 0, 0}));
    EXPECT_GT(halo, 0.08f);

    // Beams in the same frame take the bloom into their last pass of smoothing, or into a pass of its own.
    auto& beams = Get("Eye").Add<VolumetricLightEffect>();
    for (const int smoothing : {0, 1, 3}) {
        beams.blurCount = smoothing;
        Draw();
        EXPECT_NEAR(brightness(At({2.2f, 0, 0})), halo, 0.03f) << smoothing << " passes";
        EXPECT_GT(brightness(At({-6, 2, 0})), 0.1f) << smoothing << " passes";
    }
    // Off again, so that the last checks see the bulb and its bloom alone.
    beams.SetEnabled(false);

    // The bulb dims and must also drop out of the bloom, so the halo goes although the effect is
    // still on.
    Get<Renderer>().GetMaterial()->SetFloat("_EmissionGain", 0);
    Draw();
    EXPECT_LT(brightness(At({})), 0.6f);
    EXPECT_TRUE(IsColor(At({2.2f, 0, 0}), Color::Black));
}

TEST_F(PictureTest, OcclusionDarkensCornersAndLeavesOpenGroundAlone)
{
    Show(
        R"(ground, Object "Wall" { position = { 4, 1, 0 }, MeshRenderer { mesh = Box { size = { 2, 2, 12 } }, material = Material {} } })");
    const Color open = At({-5, 0, 0});
    // The wall's near face is at x = 3, so this is 0.1 m from its foot. The open point is 8 m away
    // from it. Both are measured before the effect is added.
    const float corner = brightness(At({2.9f, 0, 0}));
    Get("Eye").Add<AmbientOcclusionEffect>().downsampling = false;
    Draw();
    EXPECT_TRUE(IsColor(At({-5, 0, 0}), open));
    EXPECT_LT(brightness(At({2.9f, 0, 0})), corner - 0.03f);
}

TEST_F(PictureTest, EachKindOfAntialiasingSoftensASlantedEdge)
{
    Show(R"(tile("Tile", { 0, 0, 0 }, 10, flat(red)))");
    Get("Tile").GetTransform().Rotate(Vector3{0, 12, 0});
    const auto blendedPixels = [&] {
        Draw();
        // The list holds single channels from 0 to 255. Red is 204 and the background 0, so a
        // value in between is an edge pixel, counted once because its green and blue stay 0.
        return std::ranges::count_if(picture.rgb, [](int channel) { return channel > 30 && channel < 180; });
    };
    EXPECT_EQ(blendedPixels(), 0);

    // The outline is 240 pixels long.
    PostProfile& profile = *Get("Eye").Add<PostProcessing>().profile;
    // Grading could shift the plain colours into the range that counts as blended.
    profile.grading.enabled = false;
    for (const int preset : {0, 3}) {
        profile.antialiasing.preset = preset;
        EXPECT_GT(blendedPixels(), 60) << preset;
    }
    // With the smoothing of the profile off, the blended pixels have to come from multisampling.
    profile.antialiasing.enabled = false;
    Use<QualitySettings>().multisampling = 8;
    EXPECT_GT(blendedPixels(), 60);
}

TEST_F(PictureTest, BlendedSurfacesAreDrawnFarthestFirstAndSoftOnesFadeNearTheGround)
{
    // Near is listed before Far, and both cover what is behind them fully, so drawing in the order
    // of the scene would leave red on top.
    Show(R"(tile("Near", { -3, 2, 0 }, 2, Material { shader = "Unlit", blend = "Transparent", color = green }),
            tile("Far", { -3, 1, 0 }, 2, Material { shader = "Unlit", blend = "Transparent", color = red }),
            tile("Floor", { 0, 0, 0 }, 40, flat("#000000")),
            Object "Mist" { position = { 4, 1, 0 },
                Patch { material = Material { shader = "Unlit", blend = "Additive", color = blue, softDistance = 4 } } })");
    EXPECT_TRUE(IsColor(At({-3, 2, 0}), Green));
    // The patch floats 1 m above the floor and fades over 4 m, which leaves a quarter of its
    // light. The share holds for linear values, so both sides are converted.
    EXPECT_NEAR(At({4, 1, 0}).Linear().b, Blue.Linear().b / 4, 0.015f);

    Use<QualitySettings>().softParticles = false;
    Draw();
    EXPECT_TRUE(IsColor(At({4, 1, 0}), Blue));
}

TEST_F(PictureTest, ChromeMirrorsItsProbesLastPicture)
{
    // The view ray to 2.5, 2.5 is mirrored upwards along 2.5, 10, 2.5. Twice that from the probe
    // at 0, 1, 0 is 5, 21, 5, the middle of the red box, which hangs behind the eye and can be
    // seen by reflection alone.
    Show(R"(tile("Mirror", { 0, 0, 0 }, 8, Material { metallic = 1, smoothness = 1 }),
            Object "Probe" { position = { 0, 1, 0 }, ReflectionProbe {} },
            Object "Above" { position = { 5, 21, 5 }, MeshRenderer { mesh = Box { size = 9 }, material = flat(red) } })");
    const auto redness = [&](Vector3 point) { return At(point).r - At(point).b; };
    EXPECT_GT(redness({2.5f, 0, 2.5f}), 0.3f);
    EXPECT_LT(std::max(redness({-2.5f, 0, 2.5f}), redness({2.5f, 0, -2.5f})), 0);

    Get("Above").SetActive(false);
    Draw();
    EXPECT_GT(redness({2.5f, 0, 2.5f}), 0.3f);
    // Until this request the mirror goes on showing the box that is gone. Six frames follow, one
    // for each side of a cube, before the new picture is checked.
    Get<ReflectionProbe>().Render();
    for (int side = 0; side < 6; ++side)
        Draw();
    EXPECT_LT(redness({2.5f, 0, 2.5f}), 0);
}

TEST_F(PictureTest, GlossyGroundMirrorsWhatIsInThePicture)
{
    Show(R"(night, tile("Floor", { 0, 0, 0 }, 40, Material { metallic = 1, smoothness = 1 }),
            Object "Wall" { position = { 0, 2, 5 }, MeshRenderer { mesh = Box { size = { 8, 4, 1 } }, material = flat(red) } })");
    // The ray from 2 m up to the floor at z = 3 is mirrored onto the wall's face at z = 4.5, 1 m
    // up. The wall is in view, as this effect needs.
    Get("Eye").GetTransform().SetPose({0, 2, 0}, {});
    Draw();
    const float without = At({0, 0, 3}).r;
    Get("Eye").Add<ScreenReflectionEffect>();
    Draw();
    EXPECT_GT(At({0, 0, 3}).r, without + 0.2f);
}

TEST_F(PictureTest, CamerasStackByDepthWithinTheirViewportsAndMasks)
{
    // The green plane lies under the floor, hidden from the main camera. The inset draws layer 5
    // alone into the upper right quarter, pixels 60 to 119, and clears only depth, so the red
    // floor stays around the green.
    Show(R"(tile("Floor", { 0, 0, 0 }, 40, flat(red)),
            Object "Below" { layer = 5, position = { 0, -5, 0 }, MeshRenderer { mesh = Plane { size = 4 }, material = flat(green) } },
            Object "Inset" { position = { 0, 10, 0 }, rotation = { 90, 0, 0 },
                             Camera { depth = 1, clear = "Depth", cullingMask = { 5 }, viewport = { 0.5, 0.5, 0.5, 0.5 } } })");
    EXPECT_TRUE(IsColor(picture.At(90, 90), Green));
    EXPECT_TRUE(IsColor(picture.At(65, 65), Red));

    // Now the inset is drawn first, and the main camera paints its floor over it.
    Get<Camera>("Inset").depth = -1;
    Draw();
    EXPECT_TRUE(IsColor(picture.At(90, 90), Red));
}

TEST_F(PictureTest, TheOverlayIsClippedBlendedAndSharpAtAnyResolution)
{
    Use<Screen>().SetResolution(320, 180);
    Use<Overlay>().OnDraw.Subscribe(nullptr, [](DrawList& list) {
        // The clip starts at 10 and is 21 wide, so pixels 10 to 30 are inside, and 31 and 9 are
        // not. Half of the blue over the red gives 0.4 of each. Exact edges show that the overlay
        // is not drawn at the scene's low resolution.
        list.AddRectangle({0, 0, 100, 100}, Blue.WithAlpha(0.5f), nullptr, {}, {10, 10, 21, 21});
    });
    Show(R"(tile("Floor", { 0, 0, 0 }, 40, flat(red)))");
    EXPECT_TRUE(IsColor(picture.At(30, 10), {0.4f, 0, 0.4f}));
    EXPECT_TRUE(IsColor(picture.At(31, 10), Red));
    EXPECT_TRUE(IsColor(picture.At(30, 9), Red));
    EXPECT_TRUE(IsColor(picture.At(119, 119), Red));
}

TEST_F(PictureTest, PlainShapesOfTheOverlayJoinTheTexturedOnesInOneDrawAndKeepTheirColours)
{
    const auto texture = std::make_shared<Texture>(Image{1, 1, {Pixel::From(Green)}});
    bool withTexture = false;
    // Runs again in each frame and reads withTexture by reference, so setting the flag is enough
    // to add the middle strip.
    Use<Overlay>().OnDraw.Subscribe(nullptr, [&](DrawList& list) {
        list.AddRectangle({0, 0, 40, Side}, Blue);
        if (withTexture)
            list.AddRectangle({40, 0, 40, Side}, Color::White, texture.get());
        list.AddRectangle({80, 0, 40, Side}, Color::White);
    });
    Show(R"(tile("Floor", { 0, 0, 0 }, 40, flat(red)))");
    const int plainDraws = Use<DrawStatistics>().drawCalls;
    withTexture = true;
    Draw();

    // The textured strip stands between two plain ones. If plain shapes could not join it, the
    // overlay would break into more draws.
    EXPECT_EQ(Use<DrawStatistics>().drawCalls, plainDraws);
    EXPECT_TRUE(IsColor(picture.At(20, 60), Blue));
    EXPECT_TRUE(IsColor(picture.At(60, 60), Green));
    EXPECT_TRUE(IsColor(picture.At(100, 60), Color::White));
}

TEST_F(PictureTest, AScenesShadersAreBuiltAsItLoadsAndNotWhileItIsDrawn)
{
    // Expected to be 0 right after a load, so it must leave out what loading builds and count what
    // a drawn frame still had to build.
    const auto compiled = [] { return Use<DrawStatistics>().shadersCompiled; };
    // Mixes the lamp kinds, shadows, a beam, a see-through surface and a probe. The object that is
    // switched off has a texture and is not drawn at first, yet its shader has to be ready too.
    Show(R"(ground, Object "Sun" { rotation = { 50, 30, 0 }, Light { type = "Sun", shadows = "Soft" } },
            Object "Lamp" { position = { 2, 3, 0 }, Light { type = "Point", range = 6, intensity = 2 } },
            Object "Spot" { position = { 0, 8, 0 }, rotation = { 90, 0, 0 },
                            Light { type = "Spot", spotAngle = 60, range = 30, shadows = "Hard", beam = 1 } },
            tile("Glass", { -3, 1, 0 }, 2, Material { color = "#FFFFFF80", blend = "Transparent", softDistance = 0.5 }),
            Object "Chrome" { position = { 3, 1, 3 }, ReflectionProbe {},
                              MeshRenderer { mesh = Box { size = { 1, 1, 1 } }, material = Material { metallic = 1 } } },
            Object "Off" { active = false, MeshRenderer { mesh = Box { size = { 1, 1, 1 } }, material = Material { color = "#FF0000",
                                                                      texture = "art/icons/horn" } } })");
    EXPECT_EQ(compiled(), 0) << "by day";

    // Night falls, the post-processing and the beams come on, and what was hidden shows.
    auto sky = std::make_shared<Material>();
    sky->SetShader(Shader::Sky);
    sky->SetFloat("_Blend", 1);
    Use<Environment>().sky = sky;
    Get("Eye").Add<PostProcessing>();
    Get("Eye").Add<VolumetricLightEffect>();
    Get("Off").SetActive(true);
    Draw();
    EXPECT_EQ(compiled(), 0) << "by night";
    Draw();
    EXPECT_EQ(compiled(), 0);

    // A scene that loads later brings materials of its own.
    Load(R"(return { Object "Late" { position = { 0, 1, -4 }, MeshRenderer { mesh = Plane { size = 2 },
                                     material = Material { color = "#00FF00", vertexLit = true } } } })");
    // The first scene is still there, as the spot is looked up again below, so the new tile is
    // drawn under all of its lights.
    Draw();
    EXPECT_EQ(compiled(), 0) << "a later scene";

    // A cookie that arrives after the load is compiled for at its first use.
    Image pattern = Image::Filled(2, 2, Color::White);
    Get<Light>("Spot").cookie = std::make_shared<Texture>(pattern);
    Draw();
    // Also shows that the counter does count, without which the zeros above would prove nothing.
    EXPECT_GT(compiled(), 0);
}
