#pragma once

#include "engine/core/Result.h"
#include "engine/platform/Screenshot.h"

#include <memory>
#include <string>

namespace engine {

class Input;
class Screen;

/// The window with its OpenGL ES 3.0 context, which is current for as long as the window lives. One at a time.
class Window {
    struct Native;

public:
    struct Settings {
        std::string title;
        int width = 1280;
        int height = 720;
        bool offscreen = false;       ///< Needs no display and shows nothing; its size is fixed.
        bool allowsFullScreen = true; ///< False stays in a window whatever the screen's flag says.
    };

    /// What the system asked of the program.
    struct Requests {
        bool quit = false;
        bool freeMemory = false;
    };

    /// Fails where there is no display or no OpenGL ES 3.0.
    static Result<std::unique_ptr<Window>> Open(const Settings& settings);
    Window(std::unique_ptr<Native> native, bool allowsFullScreen);
    ~Window();

    /// Tells the screen the window's size and display.
    void Describe(Screen& screen) const;
    /// Once a frame: follows the screen's wishes, keeps it up to date, and posts what the player did.
    Requests Poll(Screen& screen, Input& input);

    /// What has been drawn into the default framebuffer since the last `Present`.
    Screenshot Capture() const;
    void Present();

private:
    void follow(const Screen& screen, const Input& input);

    std::unique_ptr<Native> native;
    bool allowsFullScreen;
    bool fullScreen = false;
    bool pointerConfined = false;
    bool typing = false;
};

} // namespace engine
