#pragma once

#include "engine/core/Result.h"
#include "engine/platform/Screenshot.h"
#include "engine/runtime/LaunchOptions.h"

#include <functional>
#include <memory>

namespace engine {

class Window;
class World;

/// One run of the game: a world, the window that shows it, and the machine's devices handed in to it.
/// It ends the world, so that everything is saved, when it is destroyed.
class Application {
public:
    static constexpr float FramesPerSecond = 60;

    using Preparation = std::function<void(World&)>;

    /// Loads the first scene. `prepare` runs before that, on the empty world: it registers the game's classes, and may
    /// hand in services in place of the machine's. A failure is one line for the player.
    static Result<std::unique_ptr<Application>> Start(LaunchOptions options, const Preparation& prepare);

    /// See Start.
    explicit Application(LaunchOptions options);
    ~Application();

    /// Runs frames until the game, the player or the options end it; then saves the screenshot, if one was asked for.
    Status Run();

    /// One frame that counts as having taken so long.
    void Step(float realSeconds = 1 / FramesPerSecond);
    bool HasEnded() const;
    /// Draws the world as it stands.
    Result<Screenshot> Capture();

private:
    class Presenter;

    Status start(const Preparation& prepare);
    void provideFiles(const std::string& folderName);
    void provideDevices();
    Status openWindow();

    LaunchOptions options;
    std::string title;
    int framesRun = 0;
    /// Declared first, since the world keeps things on the graphics card until it ends.
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
};

} // namespace engine
