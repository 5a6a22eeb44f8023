/*
 * Checks the captured picture of an offscreen window, and the arithmetic between window size and
 * render size.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Screen.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowTest, AnOffscreenWindowCapturesWhatWasDrawnTheRightWayUp)
{
    for (const int width : {61, 90}) { // The second shows that a window can be opened again.
        const auto window = Window::Open({.width = width, .height = 40, .offscreen = true});
        ASSERT_TRUE(window) << window.Message();
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // OpenGL counts from the lower left, so the red square lies in that corner. At counts the
        // same way, while the stored bytes start with the top row, which is blue.
        glScissor(0, 0, 10, 10);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);

        const Screenshot shot = (*window)->Capture();
        EXPECT_EQ(shot.At(9, 9).r, 1);
        EXPECT_EQ(shot.At(width - 1, 0).b, 1);
        EXPECT_EQ(shot.rgb[2], 255); // The file's first pixel is the upper left one.
        // Writing to /dev/full fails for lack of space, which SavePng must report.
        EXPECT_FALSE(shot.SavePng("/dev/full"));
    }
}

TEST(ScreenTest, TheResolutionSettingScalesTheViewAndNotTheWindow)
{
    Screen screen;
    screen.SetDisplay({.resolution = {1920, 1080, 60}});
    screen.SetSize(1000, 600);
    // 1440 of 1920 is three quarters, so 1000×600 renders at 750×450. A height of 0 still gives
    // one pixel.
    screen.SetResolution(1440, 810);
    EXPECT_EQ(screen.RenderSize(), (Resolution{750, 450, 60}));
    EXPECT_EQ(screen.Width(), 1000);
    screen.SetSize(2000, 0);
    EXPECT_EQ(screen.RenderSize(), (Resolution{1500, 1, 60}));
}

} // namespace
} // namespace engine
