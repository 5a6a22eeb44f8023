/*
 * Runs small scene components through whole frames. A test that needs a scene describes its
 * objects in Lua text with Load, lets time pass with Step or RunFor where the effect needs it, and
 * then looks at transforms, active states or which objects are left. Components defined here have
 * to be registered before the Load that names them. The gradient texture test at the end needs no
 * world and so runs without the fixture.
 */
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "foundation/core/EventBasedTrigger.h"
#include "foundation/core/FightLowMemory.h"
#include "foundation/core/GradientTextureUtility.h"
#include "foundation/core/LifetimeHelpers.h"
#include "foundation/core/MaterialExlusifier.h"
#include "foundation/core/PlacementHelpers.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// Moves its object one unit to the right in every frame, so that a component holding a position
// has something to work against.
struct Drifter : Component {
    void OnFrame() override { GetTransform().Translate(Vector3::Right); }
};

// Offers one reference to a camera and one to another type, which shows whether an assignment goes
// by the type of the field.
struct Viewer : Component {
    static void Describe(Fields<Viewer>& fields)
    {
        // Both fields are declared optional, as the Lua text creates the component with neither of
        // them set.
        fields.Optional("eye", &Viewer::eye);
        fields.Optional("anchor", &Viewer::anchor);
    }

    Ref<Camera> eye;
    Ref<Transform> anchor;
};

using SceneHelpersTest = SceneTest;

TEST_F(SceneHelpersTest, OnlyTheLatePassHasTheLastWordOnAPosition)
{
    Register<Drifter>();
    Load(R"(return { Object "Late" { FixedLocalPosition { fixedLocalPos = { 0, 5, 0 } }, Drifter {} },
                     Object "Early" { FixedLocalPosition { fixedLocalPos = { 0, 5, 0 }, useLatePass = false }, Drifter {} } })");
    Step(3);
    // The late pass runs after the frame update and takes back the drift of the same frame. The
    // early one resets the position before Drifter moves it, so one step is left over: x is 1
    // after three frames and not 3, because each frame starts again from the fixed position.
    EXPECT_EQ(Get<Transform>("Late").Position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(Get<Transform>("Early").Position(), (Vector3{1, 5, 0}));
}

TEST_F(SceneHelpersTest, StandingUprightAndDroppingTheRollKeepTheHeading)
{
    Load(R"(return { Object "Post" { rotation = { 30, 90, 0 }, ForceWorldUp {} },
                     Object "Eye" { rotation = { 20, 70, 45 }, HoldForwardVectorRotation {} } })");
    // Two frames are not enough for the upright turn: the post still leans by its full 30 degrees.
    // The third frame does it, and the component is gone afterwards.
    Step(2);
    EXPECT_NEAR(Angle(Get<Transform>("Post").Up(), Vector3::Up), 30, 0.1f);
    Step();
    EXPECT_LT(Angle(Get<Transform>("Post").Rotation(), Quaternion::Euler(0, 90, 0)), 0.1f);
    EXPECT_EQ(FindLoaded<ForceWorldUp>(), nullptr);
    // Of the angles 20, 70 and 45 only the last, the roll, is dropped; pitch and yaw stay as they
    // were.
    EXPECT_LT(Angle(Get<Transform>("Eye").Rotation(), Quaternion::Euler(20, 70, 0)), 0.1f);
}

TEST_F(SceneHelpersTest, ReparentingKeepsTheWorldPoseTheLocalPoseOrNeither)
{
    // Each mover starts at (0, 0, 1) without a parent, and the target is turned by 90 degrees, so
    // that its forward axis points along the world's x axis. This keeps the three results apart.
    Load(R"(local target = Object "Target" { position = { 10, 0, 0 }, rotation = { 0, 90, 0 } }
        local function mover(name, fields)
            fields.TargetTransform = target
            return Object(name) { position = { 0, 0, 1 }, ReparentOnStart(fields) }
        end
        return { target, mover("World", {}), mover("Local", { WorldPositionStays = false }),
                 mover("Zero", { ForceZeroReset = true }) })");
    Step();
    EXPECT_LT(Distance(Get<Transform>("Target/World").Position(), {0, 0, 1}), 1e-4f);
    // The kept local offset of one unit forwards becomes one unit along x under the turned target:
    // 10 + 1 = 11.
    EXPECT_LT(Distance(Get<Transform>("Target/Local").Position(), {11, 0, 0}), 1e-4f);
    // Transforming a point two units ahead checks position and rotation at once: 10 + 2 = 12 along
    // x comes out only if both were reset to those of the target.
    EXPECT_LT(Distance(Get<Transform>("Target/Zero").TransformPoint({0, 0, 2}), {12, 0, 0}), 1e-4f);
    EXPECT_EQ(FindLoaded<ReparentOnStart>(), nullptr);
}

TEST_F(SceneHelpersTest, LookingAtATargetWaitsForAPhysicsStepWhenAskedTo)
{
    Load(R"(local target = Object "Target" { position = { 4, 0, 0 } }
        return { target, Object "Frame" { TransformLookAtTransform { target = target } },
                 Object "Step" { TransformLookAtTransform { target = target, inFixedUpdate = true } } })");
    // Half a physics step is too short for one to fall due, so only the object that turns in the
    // frame update has moved. The next frame brings the sum to one and a half steps, and the other
    // one turns too.
    Step(1, Time::PhysicsStep() / 2);
    EXPECT_NEAR(Get<Transform>("Frame").Forward().x, 1, 1e-4f);
    EXPECT_EQ(Get<Transform>("Step").Forward(), Vector3::Forward);
    Step(1, Time::PhysicsStep());
    EXPECT_NEAR(Get<Transform>("Step").Forward().x, 1, 1e-4f);
}

TEST_F(SceneHelpersTest, AnObjectFollowsAnothersActiveStateButNotItsComponents)
{
    Load(R"(local other = Object "Other" { active = false }
        return { other, Object "Parent" { Object "Leader" { ForceOtherObjectToSameActiveState { other = other } } } })");
    // The other object was loaded as inactive; the active leader has switched it on during the
    // load, without a frame in between.
    EXPECT_TRUE(Get("Other").IsActive());
    // Switching off the parent changes the leader's state in the hierarchy, not its own flag, and
    // that is already enough to take the other object along.
    Get("Parent").SetActive(false);
    EXPECT_FALSE(Get("Other").IsActive());
    Get("Parent").SetActive(true);
    // Disabling the component alone leaves its object active, so the other object has to stay
    // active as well.
    Get<ForceOtherObjectToSameActiveState>().SetEnabled(false);
    EXPECT_TRUE(Get("Other").IsActive());
}

TEST_F(SceneHelpersTest, ObjectsAreDestroyedAsTheyWakeOrInGameTime)
{
    // Set before the load, so that the slower clock covers the whole wait of the object that is
    // destroyed with a delay.
    Time::SetScale(0.5f);
    Load(R"(return { Object "Spark" { DestroyObj {} }, Object "Guide" { DestroyOnPlay {} },
                     Object "Cheat" { DestroyObjectIfNotInDev {} } })");
    RunFor(0.9f);
    // The objects destroyed on waking are gone by now, while the delayed one is still there; it
    // goes within the next 0.2 seconds.
    EXPECT_TRUE(FindObject("Spark") && !FindObject("Guide") && !FindObject("Cheat"));
    RunFor(0.2f);
    EXPECT_FALSE(FindObject("Spark"));
}

TEST_F(SceneHelpersTest, NineTimesInTenOneObjectOfTheListIsDestroyed)
{
    // The object with the empty list checks that there being nothing to choose from does no harm.
    // The thousand stalls each make their own draw between two children, which are told apart by
    // their tags.
    Load(R"(local scene = { Object "Empty" { DestroyObjectsRandom {} } }
        for i = 1, 1000 do
            local a, b = Object { name = "A", tag = "A" }, Object { name = "B", tag = "B" }
            scene[#scene + 1] = Object "Stall" { a, b, DestroyObjectsRandom { possibleObjectsToDestroy = { a, b } } }
        end
        return scene)");
    Step();
    // Each goes with a chance of 45 %, and both of a pair stay with one of 10 %: four standard deviations.
    EXPECT_NEAR(FindObjectsWithTag("A").size(), 550, 63);
    // The sum checks that a stall never loses both children: 2000 - 900 = 1100. It varies less
    // than one half does, with a standard deviation of about 9.5 against 15.7, hence the narrower
    // margin.
    EXPECT_NEAR(FindObjectsWithTag("A").size() + FindObjectsWithTag("B").size(), 1100, 38);
    EXPECT_EQ(FindLoaded<DestroyObjectsRandom>(), nullptr);
}

TEST_F(SceneHelpersTest, ACameraIsAssignedToCameraFieldsOnly)
{
    Register<Viewer>();
    // The camera sits in a child of the object that does the assigning, and the script that
    // receives it is handed over as a field.
    Load(R"(local viewer = Viewer {}
        return { Object "Rig" { AssignInstantiatedCamToScript { script = viewer }, viewer, Object "Lens" { Camera {} } } })");
    EXPECT_EQ(Get<Viewer>().eye, &Get<Camera>());
    EXPECT_FALSE(Get<Viewer>().anchor);
}

TEST_F(SceneHelpersTest, ATriggerAnnouncesWhoEntersAndLeaves)
{
    Load(R"(return { Object "Gate" { BoxCollider {}, EventBasedTrigger {} },
                     Object "Guest" { position = { 5, 0, 0 }, SphereCollider {} } })");
    std::string journal;
    Get<EventBasedTrigger>().TriggerEntered.Subscribe(nullptr, [&](Collider& other) { journal += "+" + other.Name(); });
    Get<EventBasedTrigger>().TriggerLeft.Subscribe(nullptr, [&](Collider& other) { journal += "-" + other.Name(); });
    // The guest starts outside, moves into the gate and leaves on the other side. The short run
    // after each move gives the physics time to notice it, and the first position must not
    // announce anything.
    for (const float x : {5.0f, 0.0f, -5.0f}) {
        Get<Transform>("Guest").SetPosition({x, 0, 0});
        RunFor(0.1f);
    }
    EXPECT_EQ(journal, "+Guest-Guest");
}

TEST_F(SceneHelpersTest, ALowMemoryWarningReleasesUnusedAssets)
{
    DefineFile("paint.lua", "return Material {}");
    // A weak pointer does not keep the material alive, so its expiry shows that the last owner has
    // let go.
    const std::weak_ptr paint = LoadAsset<Material>("paint");
    // The instance has to exist before the warning is raised, as it is what reacts to it. Creating
    // it must not release anything yet.
    FightLowMemory::Instance();
    EXPECT_FALSE(paint.expired());
    Use<Platform>().OnLowMemory.Raise();
    EXPECT_TRUE(paint.expired());
}

TEST_F(SceneHelpersTest, AnExclusiveMaterialReplacesTheSharedOneOnlyInItsArea)
{
    // The car is inactive and uses the same paint in two slots, so the replacement has to reach
    // hidden renderers and every matching slot. The neighbour shares both materials but lies
    // outside the ride.
    Load(R"(local paint, steel = Material { color = "#FF0000" }, Material {}
        return { Object "Ride" { Object "Car" { active = false, MeshRenderer { materials = { paint, steel, paint } } } },
                 Object "Neighbour" { MeshRenderer { materials = { paint, steel } } } })");
    const Renderer& neighbour = Get<MeshRenderer>("Neighbour");
    const auto shared = neighbour.GetMaterial(0);
    const auto own = MaterialExlusifier::ExlusiveInstanceInChildren(shared, Get("Ride"));

    EXPECT_NE(own, shared);
    EXPECT_EQ(own->GetColor("_Color"), Color::Red);
    // Both paint slots hold the very same new instance, not one copy each, and the steel between
    // them is still the shared one.
    EXPECT_TRUE(
        std::ranges::equal(Get<MeshRenderer>("Car").Materials(), MaterialList{own, neighbour.GetMaterial(1), own}));
    EXPECT_EQ(neighbour.GetMaterial(0), shared);
}

TEST(GradientTextureTest, HasOnePixelForEachColourAndDoesNotRepeat)
{
    const std::array colors{Color::Red, Color::Green, Color::Blue};
    // The last argument chooses the direction: true stacks the three colours into a texture of 1
    // by 3, false lays them side by side, 3 wide.
    const auto column = GradientTextureUtility::CreateGradientTexture(colors, TextureFilter::Point, true);
    EXPECT_EQ(std::pair(column->Width(), column->Height()), std::pair(1, 3));
    EXPECT_EQ(column->GetImage().At(0, 2).ToColor(), Color::Blue);
    EXPECT_EQ(column->filter, TextureFilter::Point);
    EXPECT_EQ(column->wrap, TextureWrap::Clamp);
    EXPECT_EQ(GradientTextureUtility::CreateGradientTexture(colors, TextureFilter::Bilinear, false)->Width(), 3);
}

} // namespace
