/*
 * Tests which camera shows on a ride, how cameras answer to drags, wheel and keys, and the helpers
 * that hide, clamp, follow or set them up. Input is posted as events, after which the scene is
 * stepped so that the cameras can react. The ride tests share a fixture that loads a ride with
 * several cameras and makes it the active one, since no camera shows once the ride is left.
 * Expected angles and distances follow from the display density, speeds and limits that the tests
 * set.
 */
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/settings/InputSettings.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"
#include "visitors/seats/RideSeat.h"
#include "world/cameras/CameraChange.h"
#include "world/cameras/CameraWallClipProtection.h"
#include "world/cameras/FreeCamInput.h"
#include "world/cameras/RideCameraChange.h"
#include "world/screen/MainCameraReference.h"
#include "world/screen/ScreenManager.h"

using namespace engine;
using rides::ActiveRideRegistrar;

namespace {

class Cameras : public SceneTest {
protected:
    void Post(InputEvent event, int frames = 1)
    {
        Use<Input>().Post(std::move(event));
        Step(frames);
    }

    /// Presses, rests until the gate has opened, moves in one frame, and lets go.
    void Drag(Vector2 pixels)
    {
        const Vector2 start{600, 300};
        Post(FingerEvent{1, start, true}, 2);
        Post(FingerEvent{1, start + pixels, true});
        Post(FingerEvent{1, start + pixels, false}, 60);
    }

    Vector3 AnglesOf(std::string_view name)
    {
        // Brings angles into the range from -180 to 180, so that 355 degrees compares as -5.
        const Vector3 angles = Get(name).GetTransform().LocalEulerAngles();
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
    }

    void SetDisplay(float dotsPerInch, ScreenOrientation orientation = ScreenOrientation::LandscapeLeft)
    {
        Use<Screen>().SetDisplay({.dotsPerInch = dotsPerInch, .orientation = orientation});
    }
};

class RideCameras : public Cameras {
protected:
    // The far seat is listed before the one at the rider camera's own position. A camera that
    // simply took the first seat would therefore fail the tests about the hidden visitor.
    RideCameras()
    {
        Load(R"(local function camera(name, kind, ...)
                return Object(name) { kind, Object "Lens" { Camera {}, MainCameraReference {} }, ... }
            end
            local booth = camera("Booth", RideCamera { type = "Operator" })
            booth.tag = "pultcam"
            return { Object "Ride" { Ride {}, RideSeatingsRegister {}, RideCameraChange {},
                TemporaryCameraActivation {},
                camera("Path", RideCamera { type = "Static", order = 2 }), booth,
                camera("Sign", CustomizationCamera {}),
                camera("Rider", RideCamera { type = "OnRide" }, CameraSeatHider {}),
                Object "Far seat" { position = { 5, 0, 0 }, RideSeat {} }, Object "Seat" { RideSeat {} } } })");
        Step();
        change = Get<RideCameraChange>();
        ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
    }

    void Show(std::string_view name) { change->ActivateRideCamera(&Get<AbstractRideCamera>(name)); }

    std::string Shown()
    {
        // The names are strung together, so comparing with a single name also proves that no
        // second camera shows.
        std::string names;
        ForEachLoaded<Camera>([&](Camera& camera) { names += camera.GetTransform().Parent()->Name(); });
        return names;
    }

    Ref<RideCameraChange> change;
};

TEST_F(RideCameras, OneShowsAtATimeAndNoneOnceTheRideIsLeft)
{
    EXPECT_EQ(Shown(), "");
    // Sign is a customization camera and does not count. Order 2 in the scene comes back as 502,
    // so 500 is added for the static camera.
    EXPECT_EQ(change->AllRideCameras().size(), 3u);
    EXPECT_EQ(change->RideCamerasOfType(RideCamera::RideCameraType::Static).at(0)->Order(), 502);

    std::string announced;
    change->OnCameraChanged.Subscribe(nullptr, [&](AbstractRideCamera* camera) { announced += camera->Name(); });
    // Choosing Path a second time is not announced. Sign is no ride camera, so restoring leads
    // back to Path, hence "PathSignPath".
    for (const char* name : {"Path", "Path", "Sign"}) {
        Show(name);
        EXPECT_EQ(Shown(), name);
    }
    change->RestoreLastActiveRideCam();
    EXPECT_EQ(MainCameraReference::MainCamera(), &Get<Camera>("Path/Lens"));

    // Leaving the ride hides the camera but keeps it as the current one, and announces nothing.
    ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(change->CurrentCamera()->Name(), "Path");
    EXPECT_EQ(announced, "PathSignPath");
}

TEST_F(RideCameras, TheBoothShowsWhileItsKeyIsHeldUnlessAnotherIsChosen)
{
    Show("Path");
    Post(KeyEvent{Key::O, true}, 2);
    EXPECT_EQ(Shown(), "Booth");
    Post(KeyEvent{Key::O, false});
    EXPECT_EQ(Shown(), "Path");

    // A camera chosen while the key is down stays; letting go must not bring Path back.
    Post(KeyEvent{Key::O, true});
    Show("Rider");
    Post(KeyEvent{Key::O, false});
    EXPECT_EQ(Shown(), "Rider");

    ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
    Post(KeyEvent{Key::O, true});
    EXPECT_EQ(Shown(), "");
}

TEST_F(RideCameras, TheVisitorOnTheCamerasSeatIsHiddenOnlyWhileItLooksThroughHim)
{
    Show("Rider");
    Step(2);
    RideSeat& seat = Get<RideSeat>("Seat");
    seat.Occupy();
    Step(3);
    Object& visitor = CreateObject("Visitor", &seat.GetTransform());
    const Renderer& body = visitor.Add<MeshRenderer>();
    Renderer& hatNotWorn = visitor.Add<MeshRenderer>();
    // Already off before the visitor is hidden, so showing him again must not switch it on.
    hatNotWorn.SetEnabled(false);
    Step();
    EXPECT_FALSE(body.IsEnabled());

    // Here, and when the seat is freed, the body must be back at once, without a frame in between.
    Show("Path");
    EXPECT_TRUE(body.IsEnabled());
    Show("Rider");
    Step(2);
    EXPECT_FALSE(body.IsEnabled());
    seat.FreeUp();
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_FALSE(hatNotWorn.IsEnabled());
}

TEST_F(RideCameras, AnOccupiedSeatStaysInViewUntilItsVisitorSitsDown)
{
    RideSeat& seat = Get<RideSeat>("Seat");
    const Renderer& bench = seat.GetObject().Add<MeshRenderer>();
    Show("Rider");
    Step(2);
    EXPECT_TRUE(bench.IsEnabled());

    // Occupying the seat hides nothing by itself. The bench goes only once a visitor hangs below
    // the seat.
    seat.Occupy();
    Step(3);
    EXPECT_TRUE(bench.IsEnabled()) << "the visitor is still on his way";
    CreateObject("Visitor", &seat.GetTransform()).Add<MeshRenderer>();
    Step();
    EXPECT_FALSE(bench.IsEnabled());
}

TEST_F(Cameras, ATurnedScreenIsReportedAndGetsItsOwnCameraAndFieldOfView)
{
    Load(R"(local wide, tall = Object "Wide" { Camera {} }, Object "Tall" { Camera {}, FocusCameraOnObject {} }
        local hint, torch = Object "Hint" {}, Object "Torch" { position = { 1, 0, 0 } }
        return { wide, tall, hint, torch, Object "Switch" {
            CameraChange { { landscapeCamera = wide, portraitCamera = tall } },
            OnlyShowWhenCertainCameraIsActive { camToShow = tall, targeT = hint },
            ReparentObjectOnCameraChange { objectToMove = torch } } })");
    Step();
    Get<CameraChange>().activateCam(0);
    EXPECT_EQ(Camera::Main()->Name(), "Wide");
    EXPECT_FALSE(Get("Hint").IsActive());

    SetDisplay(0, ScreenOrientation::Portrait);
    Step();
    Get<CameraChange>().activateCam(0);
    // Only one pair of cameras is listed, so index 1 names none and Tall stays.
    Get<CameraChange>().activateCam(1);
    EXPECT_TRUE(Get("Hint").IsActive());
    EXPECT_TRUE(Get("Tall/Torch").IsActive());
    EXPECT_EQ(Get<Camera>("Tall").fieldOfView, 50);

    // Turning the screen alone left the field of view at 50; it becomes 80 once the screen is
    // taller than wide. The display reported 0 dots per inch, for which 163 is used, here halved.
    Use<Screen>().SetSize(360, 640);
    Step();
    EXPECT_EQ(Get<Camera>("Tall").fieldOfView, 80);
    EXPECT_FLOAT_EQ(ScreenManager::instance().getDPI(true), 163.0f / 2);
}

TEST_F(Cameras, OneScreenManagerServesAllScenes)
{
    // This manager exists before the scene loads, so the one in the scene comes second and is
    // removed together with its object.
    const Ref<ScreenManager> first = ScreenManager::instance();
    Load(R"(return { Object "Second" { ScreenManager {} } })");
    Step();
    EXPECT_EQ(FindObject("Second"), nullptr);
    EXPECT_EQ(&ScreenManager::instance(), first.Get());
}

TEST_F(Cameras, AShareOfTheInitialResolutionMakesThePictureCoarser)
{
    ScreenManager::instance().SetResolution(0.5f, 0.5f);
    EXPECT_EQ(Use<Screen>().RenderSize().width, 640);
    EXPECT_EQ(Use<Screen>().RenderSize().height, 360);
}

TEST_F(Cameras, ADragTurnsARigWithinItsLimitsUnlessItIsTakenOrTheCameraIsLocked)
{
    Load(
        R"(return { Object "Rig" { rotation = { 10, 20, 0 }, DragRig { minPitch = -5, yawRange = 50 },
        FreeCamInput {} } })");
    Step();
    // An inch is 96 pixels, and turns by 20 degrees.
    Drag({96, -48});
    EXPECT_LT(Distance(AnglesOf("Rig"), {20, 40, 0}), 0.05f);
    // 400 pixels would turn the rig by about 83 degrees each way. Pitch stops at -5, and yaw at
    // 70, which is the starting 20 plus the range of 50: the range counts from where the rig
    // began.
    Drag({400, 400});
    EXPECT_LT(Distance(AnglesOf("Rig"), {-5, 70, 0}), 0.05f);

    // The press is taken before the finger moves, so the first drag no longer belongs to the rig.
    // The second meets a disabled input.
    Post(FingerEvent{1, {600, 300}, true});
    Use<Input>().TakePress();
    Drag({-96, 0});
    Get<FreeCamInput>().SetEnabled(false);
    Drag({-96, 0});
    EXPECT_LT(Distance(AnglesOf("Rig"), {-5, 70, 0}), 0.05f);
}

TEST_F(Cameras, TheWheelZoomsAtTheChosenSpeedAndDirectionWithinTheLimits)
{
    Load(R"(return { Object "Eye" { Camera { fieldOfView = 40 }, FreeCamInput {}, ZoomableCamera {} } })");
    const auto afterNotches = [&](float notches) {
        Post(WheelEvent{{0, notches}}, 60);
        return Get<Camera>().fieldOfView;
    };
    // A notch spreads two fingers by 2.5 hundredths of an inch.
    Use<InputSettings>().ZoomSpeed = 2;
    // At speed 2 a notch is worth 5 degrees: 40 - 2 * 5 = 30. Ten more would pass the lower limit
    // of 10, and one inverted notch leads from there to 15.
    EXPECT_NEAR(afterNotches(2), 30, 0.1f);
    EXPECT_EQ(afterNotches(10), 10);
    Use<InputSettings>().InvertZoom = true;
    EXPECT_NEAR(afterNotches(1), 15, 0.1f);
}

TEST_F(Cameras, EachDragCameraMakesItsOwnSenseOfTheSameDrag)
{
    SetDisplay(160);
    // 350 and 300 stand for -10 and -60, so Look ends at its limit. Swipe turns by 5 for 20 pixels
    // as for 30. Orbit starts at a pitch of 45, loses 20, and must keep its distance of sqrt(16 +
    // 16) when it goes round.
    Load(R"(local centre = Object "Centre" {}
        local low, high = { 350, 300, 0 }, { 10, 60, 0 }
        return { centre,
            Object "Look" { LookAroundCamera { speed = 60, minRotation = low, maxRotation = high } },
            Object "Swipe" { SwipeCamera { speed = 300, minRotation = low, maxRotation = high } },
            Object "Omni" { position = { 0, -2, -2 }, OmniCamera { lookAtTarget = centre } },
            Object "Orbit" { position = { 0, 4, -4 }, OrbitCamera { speed = 60, lookAtTarget = centre } } })");
    Step();
    Drag({0, 20});
    EXPECT_NEAR(AnglesOf("Look").x, -10, 0.01f);
    EXPECT_NEAR(AnglesOf("Swipe").x, -5, 0.01f);
    EXPECT_NEAR(AnglesOf("Orbit").x, 25, 0.01f);
    EXPECT_NEAR(AnglesOf("Omni").x, -45, 0.01f) << "it is below its floor already";

    Drag({30, 0});
    EXPECT_NEAR(AnglesOf("Look").y, 30, 0.01f);
    EXPECT_NEAR(AnglesOf("Swipe").y, 5, 0.01f);
    EXPECT_GT(Get("Omni").GetTransform().Position().x, 1);
    EXPECT_NEAR(Get("Orbit").GetTransform().Position().Length(), std::sqrt(32.0f), 1e-3);
}

TEST_F(Cameras, AWallPullsTheCameraInQuicklyAndLetsItOutSlowly)
{
    // The wall's near face is at -3.5 + 0.5 = -3, where the eye has to end up. The friend stands
    // nearer, at -2, and must not count as a wall.
    Load(R"(return { Object "Rig" { CameraWallClipProtection {}, Object "Eye" { position = { 0, 0, -6 }, Camera {} } },
        Object "Wall" { position = { 0, 0, -3.5 }, BoxCollider { size = { 9, 9, 1 } } },
        Object "Friend" { tag = "Player", position = { 0, 0, -2 }, BoxCollider {},
            RigidBody { isKinematic = true } } })");
    const Transform& eye = Get("Eye").GetTransform();
    RunFor(0.3f);
    EXPECT_TRUE(Get<CameraWallClipProtection>().protecting());
    EXPECT_NEAR(eye.LocalPosition().z, -3, 0.02f);

    // The way out is slower: after the same 0.3 seconds the eye has not even reached -5.
    Get("Wall").SetActive(false);
    RunFor(0.3f);
    EXPECT_GT(eye.LocalPosition().z, -5);
    RunFor(2);
    EXPECT_NEAR(eye.LocalPosition().z, -6, 0.02f);
}

TEST_F(Cameras, FlownAndPushedCamerasStayInTheirBoxWhileFollowersKeepUp)
{
    Load(R"(local box, drone = BoxCollider { size = 12, enabled = false }, Object "Drone" {}
        local stray = Object "Stray" { position = { 1, 2, 3 } }
        drone:add(FreeCamMovement { CamObject = drone, MovementBoundary = box })
        return { drone, stray, Object "Box" { box, ClampTransformInBounds { transformToClamp = stray } },
            Object "Watcher" { position = { 6, 0, 0 }, FollowRig { target = drone } },
            Object "Dolly" { FollowRig { target = drone, mode = "Travel" } } })");
    // The key is not released, so the drone flies on from about 4 to the face of the box at 12 / 2
    // = 6. From (6, 0, 0) the watcher then looks at it with a yaw of -45. The box sets the limit
    // although its collider is disabled.
    Post(KeyEvent{Key::Up, true}, 24);
    EXPECT_NEAR(Get("Drone").GetTransform().Position().z, 4, 0.21f);
    Get("Stray").GetTransform().SetPosition({20, 0, 0});
    RunFor(2);
    EXPECT_NEAR(Get("Dolly").GetTransform().Position().z, 6, 0.01f);
    EXPECT_NEAR(AnglesOf("Watcher").y, -45, 0.1f);
    EXPECT_TRUE(Bounds::Around({}, Vector3::One * 12).Contains(Get("Stray").GetTransform().Position()));
}

TEST_F(Cameras, SetUpComponentsReachTheirCamera)
{
    // The components on the mount act on the camera of its child. Only the far plane is marked to
    // be taken, so the near plane keeps the 1 from the scene.
    Load(R"(return { Object "Ride" { Ride {}, RideCameraChange {}, ChangeNonWeatherCamsClearings {},
        Object "Mount" { RideCamera {}, SetCamParamsOnStart { takeClippingPlaneFar = true, clippingPlaneFar = 70 },
            SetLocalsForChildCam { localStartPositionForChild = { 0, 2, 0 } },
            Object "Eye" { Camera { nearPlane = 1 }, DistanceLayerCulling { { layer = 3, distance = 40 } } } } } })");
    Step();
    ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
    Get<RideCameraChange>().ActivateRideCamera(&Get<RideCamera>());
    Step();
    const Camera& camera = Get<Camera>();
    EXPECT_EQ(std::tuple(camera.nearPlane, camera.farPlane, camera.layerCullDistances[3]), std::tuple(1, 70, 40));
    EXPECT_EQ(camera.GetTransform().LocalPosition().y, 2);
    EXPECT_EQ(camera.clear, CameraClear::Depth);
}

} // namespace
