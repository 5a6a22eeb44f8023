#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Screenshot.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace engine {
class Application;
class World;
} // namespace engine

struct GameSetup {
    std::optional<std::string> scene; ///< Without one the game starts as it does for a player.
    engine::Resolution size{1280, 720};
    std::uint64_t seed = 1;
    bool listen = false; ///< Mixes the sound into memory, for `Recording::Take`.
    /// Runs before the first scene loads, at each start: to make up content, or to hand in a microphone.
    std::function<void(engine::World&)> prepare;
};

/// Plays the real application as a person does, headless and on a data folder of its own. Each action sends input
/// events and runs frames until the game has seen them. Any error that the test does not take from `log` fails it.
class GameDriver {
public:
    /// The first frame has run on return. A game that cannot start ends the test.
    explicit GameDriver(GameSetup setup = {});
    ~GameDriver();

    /// Ends the game as closing its window does, so that its files can be looked at.
    void Quit();
    /// Quits, and starts again on the same data folder.
    void Restart();
    /// Whether the game has asked to end.
    bool HasEnded() const;

    void Step(int frames = 1);
    /// One frame that takes so long, as on a slow machine.
    void Stall(float seconds);
    /// These count real time, at 60 frames a second.
    void Wait(float seconds);
    [[nodiscard]] testing::AssertionResult WaitUntil(engine::FunctionRef<bool()> holds, float seconds = 30);

    void Hold(engine::Key key);
    void Release(engine::Key key);
    void Press(engine::Key key);
    /// These work the first key of a named input; a `direction` below 0 takes its negative key.
    void Hold(std::string_view input, int direction = 1);
    void Release(std::string_view input, int direction = 1);
    void Press(std::string_view input);
    /// Fails unless a text field is taking the keys.
    void Type(std::string_view text);

    /// Positions are pixels from the lower left corner, and must lie on the screen.
    void MovePointer(engine::Vector2 position);
    void HoldPointer(engine::Vector2 position);
    void ReleasePointer();
    void ClickAt(engine::Vector2 position);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);
    void TurnWheel(float notches);
    /// For all else, such as fingers. Runs frames until every posted event has been seen.
    void Send(engine::InputEvent event);

    /// Controls are named as ControlFinder.h says. These fail unless a person could put the pointer on the control.
    void Click(std::string_view name);
    void PointAt(std::string_view name);
    /// Presses, and leaves the release to ReleasePointer.
    void HoldOn(std::string_view name);
    void DragBy(std::string_view name, engine::Vector2 pixels);
    /// Drags the handle of a slider or a scroll bar to a value between 0 and 1, its two ends.
    void Slide(std::string_view name, float fraction);
    /// Turns the wheel over the scroll view around a control until the control is in view.
    void ScrollTo(std::string_view name);
    /// The first visible text on the object of that name or below it.
    std::string Read(std::string_view name);
    [[nodiscard]] testing::AssertionResult CanReach(std::string_view name);
    /// Whether a visible text contains this.
    [[nodiscard]] bool Shows(std::string_view text);

    /// Draws the game as it stands. Only this needs OpenGL.
    engine::Screenshot TakeScreenshot();

    const std::filesystem::path& DataFolder() const { return folder.Path(); }
    /// The web pages that the game has asked for.
    const std::vector<std::string>& OpenedPages() const { return openedPages; }

    LogWatch log;

private:
    void start();
    void sendChord(std::string_view input, int direction, bool down);

    GameSetup setup;
    TemporaryFolder folder;
    std::vector<std::string> openedPages;
    std::unique_ptr<engine::Application> application;
};
