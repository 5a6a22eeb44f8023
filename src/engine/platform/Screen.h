#pragma once

#include <vector>

namespace engine {

/// A size in pixels, with a refresh rate in hertz where it describes a display.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

/// The monitor or panel that the game is shown on.
struct Display {
    Resolution resolution{1280, 720, 60};
    std::vector<Resolution> modes{resolution}; ///< What it offers, smallest first.
    float dotsPerInch = 96;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

/// The picture that the player sees, and the game's wishes for it: `Use<Screen>()`.
///
/// It is plain state. A window reports to it and follows it once a frame; with no window it is a display of 1280×720.
class Screen {
public:
    /// The window's size in pixels. The interface and the pointer use these.
    int Width() const { return width; }
    int Height() const { return height; }

    const Resolution& DisplayResolution() const { return display.resolution; }
    const std::vector<Resolution>& Resolutions() const { return display.modes; }
    float DotsPerInch() const { return display.dotsPerInch; }
    /// Of the display, whatever the window's shape.
    ScreenOrientation Orientation() const { return display.orientation; }

    /// Draws the 3D view as coarsely as this resolution would on the whole display. The window and the interface keep
    /// their pixels.
    void SetResolution(int resolutionWidth, int resolutionHeight);
    /// The size of the 3D view's render target: the window's, scaled by the resolution setting.
    Resolution RenderSize() const;

    bool IsFullScreen() const { return fullScreen; }
    void SetFullScreen(bool value) { fullScreen = value; }
    bool IsPointerConfined() const { return pointerConfined; }
    void SetPointerConfined(bool value) { pointerConfined = value; }

    /// For the window, and for tests in its place.
    void SetSize(int newWidth, int newHeight);
    void SetDisplay(Display value) { display = std::move(value); }

private:
    Display display;
    int width = display.resolution.width;
    int height = display.resolution.height;
    float renderScale = 1;
    bool fullScreen = false;
    bool pointerConfined = false;
};

} // namespace engine
