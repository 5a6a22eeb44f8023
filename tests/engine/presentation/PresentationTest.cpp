/*
 * Plays a clip and turns on the virtual reality mode in a loaded scene, then checks what is drawn
 * and which cameras exist. Both react to frames, so a test steps after a change before it looks.
 */
#include "engine/input/Input.h"
#include "engine/presentation/ClipPlayer.h"
#include "engine/presentation/VirtualReality.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "support/SceneTest.h"

using namespace engine;

using Presentation = SceneTest;

TEST_F(Presentation, AClipMovesItsPicturesInRealTimeAndEndsWithItsEvent)
{
    Load(R"(return Object "Screen" { Camera {}, ClipPlayer { clip = MovieClip { seconds = 2,
                { picture = "art/particles/glow", height = 0.5, x = { { 0, 0 }, { 1, 0.25 } } } } } })");
    ClipPlayer& player = Get<ClipPlayer>();
    int ends = 0;
    player.Finished.Subscribe(nullptr, [&] { ++ends; });
    // With game time stopped, only real time can carry the clip forward.
    Time::SetScale(0);
    player.Play();
    RunFor(1.5f);

    DrawList list;
    Use<Overlay>().OnDraw.Raise(list);
    const Rectangle screen = Get<Camera>().PixelRectangle();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // The shift holds its last value, a quarter of the screen's height, after second 1. The square
    // picture is half as wide as the screen is high, so its left edge meets the middle.
    EXPECT_NEAR(list.Vertices()[0].position.x, screen.Center().x, 0.01f);
    EXPECT_NEAR(list.Vertices()[0].position.y, screen.height / 4, 0.01f);
    EXPECT_EQ(ends, 0);

    RunFor(3);
    EXPECT_EQ(ends, 1);
    list.Clear();
    Use<Overlay>().OnDraw.Raise(list);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(Presentation, VirtualRealityTurnsTheHeadByDragAndSplitsThePictureInStereo)
{
    Load(R"(return Object "Head" { Camera { fieldOfView = 70 }, VirtualHead {} })");
    VirtualReality& mode = Use<VirtualReality>();
    mode.enabled = true;
    const float height = Get<Camera>().PixelRectangle().height;
    Use<Input>().Post(FingerEvent{1, {height, 100}, true});
    // The first touch needs its own frame, or there would be no start to measure the drag from.
    Step();
    Use<Input>().Post(FingerEvent{1, {height / 2, 100}, true});
    RunFor(1);
    // Dragging left by half the screen's height turns the head right by half of the 70° view.
    EXPECT_TRUE(NearRotation(Get<Transform>("Head").Rotation(), Quaternion::Euler(0, 35, 0), 0.1f));
    EXPECT_EQ(FindAllLoaded<Camera>().size(), 1u);

    mode.settings.stereo = true;
    Step();
    EXPECT_EQ(Get<Camera>("Head").viewport, (Rectangle{0, 0, 0.5f, 1}));
    EXPECT_EQ(Get<Camera>("Right eye").viewport, (Rectangle{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(Get<Camera>("Right eye").fieldOfView, 70);

    // Leaving the mode must remove the second camera and give the first its full width back.
    mode.enabled = false;
    Step();
    EXPECT_EQ(FindAllLoaded<Camera>().size(), 1u);
    EXPECT_EQ(Get<Camera>().viewport.width, 1);
}
