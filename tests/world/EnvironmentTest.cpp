/*
 * Checks the small components that dress the scenery: levels of detail, reflection probes, cloned
 * and adopted parts, shadows, materials, merged meshes and switches that act once. Each test
 * describes a tiny scene in Lua, runs it for a few frames or seconds, or calls the component
 * directly, and then reads the state of the scene or of a shared service such as the environment.
 * Several scenes hold a second object that must stay untouched, so that a component reaching too
 * far is noticed.
 */
#include "engine/render/Environment.h"
#include "effects/lights/RideLightsController.h"
#include "engine/platform/Screen.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "flow/startup/PlatformRemovals.h"
#include "support/SceneTest.h"
#include "world/environment/AssignLODS.h"
#include "world/environment/Flags.h"
#include "world/environment/ReflectionUpdates.h"
#include "world/environment/SceneSwitches.h"

using namespace engine;

namespace {

using Scenery = SceneTest;

TEST_F(Scenery, LevelsOfDetailTakeTheirOwnRenderersByName)
{
    Load(R"(local function part(name, ...) return Object(name) { MeshRenderer { mesh = Box { size = 1 } }, ... } end
        return { Object "Cart" { LodGroup { { screenHeight = 0.3 }, { screenHeight = 0.1 } }, AssignLODS {},
            part "Wheel_LOD0", part "Wheel_LOD1", part "Wheel_LOD2", part "Frame",
            part("Load", LodGroup { { screenHeight = 0.1 } }) } })");
    // A hidden part must still be collected, so it is switched off before the levels are filled.
    Get("Wheel_LOD2").SetActive(false);
    Get<AssignLODS>().refreshLODs();

    std::string names;
    for (const LodGroup::Level& level : Get<LodGroup>("Cart").Levels()) {
        for (const Renderer* renderer : level.renderers)
            names += renderer->Name() + " ";
        names += "| ";
    }
    // The first level takes the parts named LOD1 and the second those named LOD2, so LOD0 ends up
    // in neither. A part without such a suffix joins both levels. Load has a LodGroup of its own
    // and is left to it.
    EXPECT_EQ(names, "Wheel_LOD1 Frame | Wheel_LOD2 Frame | ");
}

TEST_F(Scenery, AProbeFollowsTheHourAndTheRidesLookAtMostOnceASecond)
{
    Load(R"(return { require "scenes.Globals", Object "Ride" { Ride {}, AppearanceChangeHub {}, RideLightsController {},
        RideRuntimeBakingController {}, Object "Spot" { Light {}, RideLightInformation {} },
        Object "Probe" { ReflectionProbe {}, ReflectionProbeUpdateController {},
            BakeReflectionsWhenWeatherChanged {} } } })");
    const ReflectionProbe& probe = Get<ReflectionProbe>();
    RunFor(4);
    // Everything that happens while the scene starts is gathered into a single request.
    EXPECT_EQ(probe.Requests(), 1);

    Get<RideLightsController>().SetColors({Color::Red});
    Step();
    // The last request is more than a second old, so the new colour is answered in the very next
    // frame.
    EXPECT_EQ(probe.Requests(), 2);
    FindLoaded<ITimeOfDayController>()->ChangeTime(9);
    RunFor(0.9f);
    // The changed hour comes within a second of the request for the colour and has to wait.
    EXPECT_EQ(probe.Requests(), 2);
    RunFor(3);
    // The waiting change is not lost, and however much it altered in the scene, it costs one
    // request.
    EXPECT_EQ(probe.Requests(), 3);
}

TEST_F(Scenery, OnlyTheFirstCopyOfAClonedPartKeepsItsAnchorAndAdoptsTheObject)
{
    // Source and copy both hold an anchor with the same id, and both want the one flag. With
    // onBake off, the copying happens while the scene runs.
    Load(R"(local flag, place = Object "Flag" { position = { 9, 9, 9 } }, Object "Place" { position = { 5, 0, 0 } }
        local car = Object "Car" { Object "Anchor" { position = { 0, 2, 0 },
            ReparentObjectToMeAndDestroyClonesOfMe { id = "flag", objectToMove = flag } } }
        return { flag, Object "Ride" { car, place, Object "Cloner" {
            CloneToTransforms { onBake = false, source = car, targets = { place } } } } })");
    Step(3);
    // The flag leaves {9, 9, 9} for the anchor of the source. Had the copy won, the flag would
    // have gone to the place at x = 5.
    EXPECT_EQ(Get("Anchor/Flag").GetTransform().Position(), (Vector3{0, 2, 0}));
    // With the surviving anchor removed, a search by name would now find the copy's anchor if that
    // still existed.
    Destroy(Get("Anchor"));
    Step();
    EXPECT_EQ(FindObject("Anchor"), nullptr);
}

TEST_F(Scenery, ShadowsReachFartherOnlyWhileSomethingNeedsIt)
{
    // This is set before the tower loads, because the value found at that moment is the one that
    // must come back when the tower is switched off.
    Use<QualitySettings>().shadowDistance = 20;
    Load(R"(return { Object "Tower" { RequiresMinimumShadowDistanceWhenActive {} } })");
    EXPECT_EQ(Use<QualitySettings>().shadowDistance, 35);
    Get("Tower").SetActive(false);
    EXPECT_EQ(Use<QualitySettings>().shadowDistance, 20);
}

TEST_F(Scenery, DecorSwaysIsRepaintedAndLosesItsPoleWithItsFlags)
{
    // Balloon and roof share one mesh, and the roof uses the old material. The flag stands outside
    // the mast, which knows it only through its list.
    Load(R"(local old, mesh, flag = Material {}, Box { size = 1 }, Object "Flag" {}
        return { flag, Object "Mast" { ExtendedFlagPoleFix { flagObjs = { flag } }, Object "Pole" {} },
            Object "Balloon" { rotation = { 0, 40, 0 }, RotateABit { keepInitialRotation = true },
                MeshRenderer { mesh = mesh }, VertexColors {} },
            Object "Hut" { MaterialSubstituter { dontPerform = false, materialToSubstitute = old,
                newMaterial = Material { color = "#FF0000" } },
                Object "Roof" { MeshRenderer { mesh = mesh, material = old } } } })");
    RunFor(1);
    // The swing is at most 10 degrees around the initial 40, so the angle stays between 30 and 50
    // and never wraps at 0 or 360.
    EXPECT_NEAR(Get("Balloon").GetTransform().EulerAngles().y, 40 + 10 * std::sin(1 + Time::Now()), 0.01);
    // The y of the HSV colour is its saturation, so a full 1 tells the painted mesh from the white
    // original.
    EXPECT_NEAR(Get<MeshRenderer>("Balloon").mesh->Data().colors.back().ToHsv().y, 1, 1e-5);
    EXPECT_EQ(Get<MeshRenderer>("Roof").mesh->Data().colors.back(), Color::White) << "the shared mesh stays";
    EXPECT_EQ(Get<MeshRenderer>("Roof").GetMaterial()->GetColor("_Color"), Color::Red);

    EXPECT_TRUE(Get("Pole").IsActive());
    Get("Flag").SetActive(false);
    // The pole goes some frames after its last flag, not within the call that hides the flag.
    RunFor(0.3f);
    EXPECT_FALSE(Get("Pole").IsActive());
}

TEST_F(Scenery, AfterTenSecondsSceneryIsOneMeshForEachMaterialInTheSamePlace)
{
    Load(R"(local wood, iron, combiner = Material {}, Material {}, MeshCombiner {}
        local mesh = Mesh { Box { size = 1, slot = "wood" }, Box { size = 1, position = { 0, 1, 0 }, slot = "iron" } }
        local function post(x)
            return Object "Post" { position = { x, 0, 0 }, MeshRenderer { mesh = mesh, materials = { wood, iron } } }
        end
        return { Object "Fence" { position = { 10, 0, 0 }, combiner, MeshCombineManager { meshCombiner = combiner },
            post(0), post(2), post(4) } })");
    // The two runs stop at 9.9 s and 10.2 s, on either side of the tenth second.
    RunFor(9.9f, 0.1f);
    EXPECT_EQ(FindObject("Combined"), nullptr);
    RunFor(0.3f, 0.1f);

    Refs<MeshRenderer> drawn = FindAllLoaded<MeshRenderer>();
    // The posts keep their renderers, merely disabled, so these have to be dropped before counting
    // what is drawn.
    std::erase_if(drawn, [](MeshRenderer* renderer) { return !renderer->IsEnabled(); });
    ASSERT_EQ(drawn.size(), 2u);
    // The second mesh is the iron one: three posts with one box each, and 12 triangles to a box.
    EXPECT_EQ(drawn[1]->mesh->Data().TriangleCount(), 3u * 12);
    // The fence stands at x = 10 and its posts at 10, 12 and 14. With boxes 1 m wide the iron
    // reaches from 9.5 to 14.5, which is 5 m around 12, and its boxes are centred at y = 1.
    EXPECT_EQ(drawn[1]->WorldBounds(), Bounds::Around({12, 1, 0}, {5, 1, 1}));
}

TEST_F(Scenery, ClonedPartsJoinTheLevelsOfDetailAboveThem)
{
    Load(R"(local car, place = Object "Car" { MeshRenderer { mesh = Box { size = 1 } } }, Object "Place" {}
        return { Object "Ride" { LodGroup { { screenHeight = 0.1 } }, car, place, Object "Cloner" {
            CloneToTransforms { onBake = false, source = car, targets = { place } }, RefreshLODsAfterClone {} } } })");
    Step(2);
    // One renderer is the car's and one its copy's. The copy appears only while the scene runs, so
    // the group must be filled again after the cloning.
    EXPECT_EQ(Get<LodGroup>().Levels().front().renderers.size(), 2u);
}

TEST_F(Scenery, MarksAndSwitchesActOnceWhileAPinHoldsOn)
{
    Load(R"(return { Object "Pin" { ResetLocalPositionConstantly { targetValue = { 1, 2, 3 } } },
        Object "Marks" { KeepMouseInWindow {}, KillObjectWhenSingleRideBuild {},
            SetSkyboxGlobally { skyboxMaterial = Material { color = "#FF0000" } },
            FlagWindReciever { animationList = FlagMeshAnimationList {} } } })");
    Step(2);
    // The pin has no parent, so its local position, which is what gets reset, equals the one in
    // the world.
    Get("Pin").GetTransform().SetPosition({});
    Step();
    EXPECT_EQ(Get("Pin").GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(Use<Screen>().IsPointerConfined());
    EXPECT_EQ(Use<Environment>().sky->GetColor("_Color"), Color::Red);
    EXPECT_TRUE(Get("Marks").IsActive());
    // These three components remove themselves once they have acted, while the object that carried
    // them remains active.
    EXPECT_FALSE(FindLoaded<SetSkyboxGlobally>() || FindLoaded<FlagWindReciever>() ||
                 FindLoaded<KillObjectWhenSingleRideBuild>());
}

TEST_F(Scenery, BakingForWeakDevicesRemovesEveryProbeBelow)
{
    Load(R"(return { Object "Outside" { ReflectionProbe {} }, Object "Hall" { RemoveReflectionProbesOnMobile {},
        Object "Probe" { active = false, ReflectionProbe {}, Object "Inner" { ReflectionProbe {} } } } })");
    Get<RemoveReflectionProbesOnMobile>().Bake();
    // No frame passes after Bake, so the removal must be complete when it returns. The inactive
    // probe and the one nested in it go too, objects included.
    EXPECT_EQ(Get("Hall").GetTransform().ChildCount(), 0);
    EXPECT_TRUE(FindObject("Outside"));
    EXPECT_FALSE(FindLoaded<RemoveReflectionProbesOnMobile>());
}

TEST_F(Scenery, OfTwoAnchorsThatAreNoCopiesTheFirstSurvives)
{
    Load(R"(local flag = Object "Flag" {}
        local function anchor(name)
            return Object(name) { ReparentObjectToMeAndDestroyClonesOfMe { id = "flag", objectToMove = flag } }
        end
        return { flag, anchor "First", anchor "Second" })");
    Step(3);
    // The path proves that the flag is now a child of the first anchor. The second is removed
    // because it has the same id, although its name differs.
    EXPECT_TRUE(FindObject("First/Flag"));
    EXPECT_FALSE(FindObject("Second"));
}

} // namespace
