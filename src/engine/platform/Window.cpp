/*
 * Opens an SDL window with an OpenGL ES context and carries state between it and the engine.
 * `Open` starts video, creates window and context, and hands both to a `Window` through `Native`,
 * which also cleans up after a failed start. Each `Poll` first applies the screen's and the
 * input's wishes to the window, then turns SDL events into input posts, and last reports a changed
 * size or display back to the screen. Positions are converted from SDL's top-left origin to pixels
 * counted from the bottom left.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/QuietLibraries.h"
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace engine {
namespace {

Vector2 PixelSize(SDL_Window* window)
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// On a scaled display the system measures in points, each of several pixels.
float PixelsPerPoint(SDL_Window* window)
{
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    // A window 1280 points wide with 2560 pixels gives 2. A width of zero gives 1, which avoids a
    // division by zero.
    return points > 0 ? PixelSize(window).x / static_cast<float>(points) : 1;
}

// The shape of the resolution decides between portrait and landscape; SDL's report only tells
// whether it is flipped. A 1080×1920 display with an unknown report is thus Portrait.
ScreenOrientation OrientationOf(int displayIndex, const Resolution& resolution)
{
    const SDL_DisplayOrientation reported = SDL_GetDisplayOrientation(displayIndex);
    const bool flipped = reported == SDL_ORIENTATION_LANDSCAPE_FLIPPED || reported == SDL_ORIENTATION_PORTRAIT_FLIPPED;
    if (resolution.height > resolution.width)
        return flipped ? ScreenOrientation::PortraitUpsideDown : ScreenOrientation::Portrait;
    return flipped ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft;
}

Display DisplayOf(SDL_Window* window)
{
    // SDL gives a negative index on failure; the first display then stands in.
    const int index = std::max(SDL_GetWindowDisplayIndex(window), 0);
    Display display;
    SDL_DisplayMode mode;
    // On failure the caller gets the defaults of `Display`.
    if (SDL_GetDesktopDisplayMode(index, &mode) != 0)
        return display;
    display.resolution = {mode.w, mode.h, mode.refresh_rate};
    display.orientation = OrientationOf(index, display.resolution);

    display.modes.clear();
    // SDL lists the largest modes first, so walking backwards puts the smallest first, as
    // `Display::modes` promises.
    for (int i = SDL_GetNumDisplayModes(index) - 1; i >= 0 && SDL_GetDisplayMode(index, i, &mode) == 0; --i)
        display.modes.push_back({mode.w, mode.h, mode.refresh_rate});
    // Modes that differ only in pixel format look equal here, since the format is not kept. Only
    // equal neighbours are merged.
    display.modes.erase(std::unique(display.modes.begin(), display.modes.end()), display.modes.end());
    if (display.modes.empty())
        display.modes.push_back(display.resolution);

    // Projectors and virtual displays report sizes that no screen has.
    float reported = 0;
    const bool believable =
        SDL_GetDisplayDPI(index, nullptr, &reported, nullptr) == 0 && reported > 70 && reported < 700;
    // Otherwise the default of 96 is scaled: two pixels a point give 192.
    display.dotsPerInch = believable ? reported : display.dotsPerInch * PixelsPerPoint(window);
    return display;
}

void PostMouseMove(SDL_Window* window, int x, int y, Input& input)
{
    const float scale = PixelsPerPoint(window);
    const float fromTop = static_cast<float>(y) * scale;
    // The y axis is turned over in pixels: in a window 720 pixels high at scale 1, y = 0 becomes
    // 719 and y = 719 becomes 0.
    input.Post(MouseMoveEvent{{static_cast<float>(x) * scale, PixelSize(window).y - 1 - fromTop}});
}

// Buttons other than these three post nothing.
void PostMouseButton(const SDL_MouseButtonEvent& event, Input& input)
{
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        input.Post(MouseButtonEvent{PointerButton::Primary, down});
    else if (event.button == SDL_BUTTON_RIGHT)
        input.Post(MouseButtonEvent{PointerButton::Secondary, down});
    else if (event.button == SDL_BUTTON_MIDDLE)
        input.Post(MouseButtonEvent{PointerButton::Middle, down});
}

void PostInput(SDL_Window* window, const SDL_Event& event, Input& input)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL's scancodes follow the USB usage numbers, so they name the place of a key, whatever
        // the layout. Keys unknown to the engine are dropped; repeats of a held key are posted as
        // further presses.
        if (const Key key = KeyWithUsbUsage(event.key.keysym.scancode); key != Key::None)
            input.Post(KeyEvent{key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
    case SDL_MOUSEMOTION: PostMouseMove(window, event.motion.x, event.motion.y, input); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: PostMouseButton(event.button, input); break;
    case SDL_MOUSEWHEEL: input.Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Fingers on a touchpad move the mouse; only those on the screen are touches.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            // SDL gives fingers as fractions of the window from the top left: (0.25, 0.25) in
            // 1280×720 pixels becomes (320, 540).
            const Vector2 position = Scale({event.tfinger.x, 1 - event.tfinger.y}, PixelSize(window));
            input.Post(FingerEvent{event.tfinger.fingerId, position, event.type != SDL_FINGERUP});
        }
        break;
    }
}

Status StartVideo(bool offscreen)
{
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // An interrupt becomes a request to quit, which nobody would poll an offscreen window for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Input lets fingers and mouse stand in for each other by its own rules.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("there is no display to open a window on ({})", SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        return Fail("there is no display to open a window on");
    return {};
}

} // namespace

// Owns the SDL side. The context goes before its window, and SDL itself last; members still null
// are skipped, so a half-finished start is undone as well.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;

    ~Native()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Result<std::unique_ptr<Window>> Window::Open(const Settings& settings)
{
    // Exists before anything can fail, so that every early return below shuts SDL down.
    auto native = std::make_unique<Native>();
    native->offscreen = settings.offscreen;
    // Lasts until `Open` returns. Errors are not lost by it, as they travel in the result.
    const QuietLibraries quiet;
    if (const Status started = StartVideo(settings.offscreen); !started)
        return started.GetError();

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The 3D view has render targets of its own.

    native->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (native->window)
        native->context = SDL_GL_CreateContext(native->window);
    // With no window the context stays null too, so one check covers both failures.
    if (!native->context)
        return Fail("the graphics driver offers no OpenGL ES 3.0 ({})", SDL_GetError());

    // A frame that misses the display's refresh is shown at once where the driver can, and does not wait for the next.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; switching it off matches the initial `typing` of false,
    // from which `follow` works out changes.
    SDL_StopTextInput();
    return std::make_unique<Window>(std::move(native), settings.allowsFullScreen);
}

Window::Window(std::unique_ptr<Native> native, bool allowsFullScreen)
    : native(std::move(native)), allowsFullScreen(allowsFullScreen)
{
}

// Defined here because unique_ptr needs the complete `Native` to delete it.
Window::~Window() = default;

void Window::Describe(Screen& screen) const
{
    const Vector2 size = PixelSize(native->window);
    screen.SetSize(RoundToInt(size.x), RoundToInt(size.y));
    // An offscreen window leaves the screen's display as it was.
    if (!native->offscreen)
        screen.SetDisplay(DisplayOf(native->window));
}

Window::Requests Window::Poll(Screen& screen, Input& input)
{
    // Wishes go first, so that window events they queue at once are handled in this same call.
    follow(screen, input);

    Requests requests;
    bool changed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        requests.quit |= event.type == SDL_QUIT;
        requests.freeMemory |= event.type == SDL_APP_LOWMEMORY;
        changed |= event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT;
        PostInput(native->window, event, input);
    }
    // One report after the loop covers any number of window events.
    if (changed)
        Describe(screen);
    input.SetDotsPerInch(screen.DotsPerInch());
    return requests;
}

void Window::follow(const Screen& screen, const Input& input)
{
    // Stores the wish and tells whether it is new. As it is stored before SDL is called, a failed
    // switch to full screen warns once and is not tried again until the wish changes.
    const auto changes = [](bool& applied, bool wanted) { return std::exchange(applied, wanted) != wanted; };

    if (changes(fullScreen, screen.IsFullScreen() && allowsFullScreen) &&
        SDL_SetWindowFullscreen(native->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("cannot switch full screen: {}", SDL_GetError());
    if (changes(pointerConfined, screen.IsPointerConfined()))
        SDL_SetWindowMouseGrab(native->window, pointerConfined ? SDL_TRUE : SDL_FALSE);
    // Only while the player types: it brings up an on-screen keyboard or an input method.
    if (changes(typing, input.IsTyping()))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Must run before `Present`, since the back buffer's content is undefined after a swap. The
// context must be current on the calling thread.
Screenshot Window::Capture() const
{
    const Vector2 size = PixelSize(native->window);
    Screenshot shot{RoundToInt(size.x), RoundToInt(size.y), {}};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(shot.width) * shot.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Four bytes a pixel fit the default pack alignment of 4 at any width; rows of three-byte
    // pixels could be padded, as 3 pixels take 9 bytes but fill 12.
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    shot.rgb.reserve(rgba.size() / 4 * 3);
    // OpenGL returns the bottom row first, while `Screenshot` wants the top row first, so rows are
    // copied from the last to the first and alpha is dropped.
    for (int y = shot.height - 1; y >= 0; --y) {
        const std::uint8_t* pixel = &rgba[static_cast<std::size_t>(y) * shot.width * 4];
        for (int x = 0; x < shot.width; ++x, pixel += 4)
            shot.rgb.insert(shot.rgb.end(), pixel, pixel + 3);
    }
    return shot;
}

void Window::Present()
{
    SDL_GL_SwapWindow(native->window);
}

} // namespace engine
