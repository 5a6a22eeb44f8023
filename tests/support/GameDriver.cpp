/*
 * Runs the application inside the test, frame by frame, and turns a person's actions into input
 * events. The game is launched on the temporary folder by start; key, pointer, wheel and text
 * actions all end in Send, which posts one event and steps until none is waiting. Frames run only
 * while the game has not ended, so waiting on a finished game returns instead of hanging.
 */
#include "support/GameDriver.h"

#include "app/Register.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/ClassRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Nothing can follow a failure here, and the test framework ends a test on an exception.
template <class T>
T ValueOrEndTest(Result<T> result)
{
    if (!result)
        throw std::runtime_error(result.Message());
    return std::move(*result);
}

// Rounds to the nearest frame: at 60 a second, 0.5 s gives 30 and 0.005 s gives 0.
int FramesIn(float seconds)
{
    return RoundToInt(seconds * Application::FramesPerSecond);
}

} // namespace

GameDriver::GameDriver(GameSetup setup) : setup(std::move(setup))
{
    start();
}

// Stands here because the header only declares Application, and unique_ptr needs the whole type to
// destroy it.
GameDriver::~GameDriver() = default;

void GameDriver::start()
{
    const LaunchOptions options{.dataFolder = folder.Path(),
                                .windowSize = setup.size,
                                .scene = setup.scene,
                                .seed = setup.seed,
                                .headless = true};
    application = ValueOrEndTest(Application::Start(options, [this](World& world) {
        RegisterAllClasses(Use<ClassRegistry>());
        // The driver keeps the pages, not the game, so they outlast Quit and Restart.
        Use<Platform>().SetBrowser([this](const std::string& address) {
            openedPages.push_back(address);
            return Status();
        });
        if (setup.listen)
            world.Provide(std::make_shared<Audio>(ValueOrEndTest(AudioDevice::OpenMemory())));
        if (setup.prepare)
            setup.prepare(world);
    }));
    Step();
}

void GameDriver::Quit()
{
    application.reset();
}

void GameDriver::Restart()
{
    // The old application must be gone first: assigning over it in start would leave both alive on
    // one data folder for a while.
    Quit();
    start();
}

bool GameDriver::HasEnded() const
{
    return !application || application->HasEnded();
}

void GameDriver::Step(int frames)
{
    for (int frame = 0; frame < frames && !HasEnded(); ++frame)
        application->Step();
}

void GameDriver::Stall(float seconds)
{
    if (!HasEnded())
        application->Step(seconds);
}

void GameDriver::Wait(float seconds)
{
    Step(FramesIn(seconds));
}

testing::AssertionResult GameDriver::WaitUntil(FunctionRef<bool()> holds, float seconds)
{
    // The condition is asked before the first frame and again after the last, so 1 s allows 60
    // frames and 61 looks. It comes before HasEnded, so a condition that the ending frame fulfils
    // still counts.
    for (int frame = 0; !holds(); ++frame, Step()) {
        if (HasEnded())
            return testing::AssertionFailure() << "the game ended first";
        if (frame >= FramesIn(seconds))
            return testing::AssertionFailure() << "it did not happen within " << seconds << " s";
    }
    return testing::AssertionSuccess();
}

void GameDriver::Send(InputEvent event)
{
    ASSERT_FALSE(HasEnded()) << "the game has ended";
    Use<Input>().Post(std::move(event));
    // Step does nothing once the game has ended, so without the second test leftover events would
    // keep this loop going forever.
    while (Use<Input>().HasWaitingEvents() && !HasEnded())
        Step();
}

void GameDriver::Hold(Key key)
{
    Send(KeyEvent{key, true});
}

void GameDriver::Release(Key key)
{
    // The press before may have ended the game, as a quit button does; letting go is then no
    // failure.
    if (!HasEnded())
        Send(KeyEvent{key, false});
}

void GameDriver::Press(Key key)
{
    Hold(key);
    Release(key);
}

void GameDriver::Hold(std::string_view input, int direction)
{
    sendChord(input, direction, true);
}

void GameDriver::Release(std::string_view input, int direction)
{
    sendChord(input, direction, false);
}

void GameDriver::Press(std::string_view input)
{
    Hold(input);
    Release(input);
}

void GameDriver::sendChord(std::string_view input, int direction, bool down)
{
    const InputBinding* binding = Use<Input>().FindBinding(input);
    ASSERT_TRUE(binding) << "there is no input named " << input;
    const std::vector<KeyChord>& chords = direction < 0 ? binding->negative : binding->keys;
    ASSERT_FALSE(chords.empty()) << input << " has no such key";

    const KeyChord chord = chords.front();
    if (!down)
        return Release(chord.key);
    // Shift is held only while the key goes down, so a later Release has just the key to let go.
    if (chord.shift)
        Hold(Key::RightShift);
    Hold(chord.key);
    if (chord.shift)
        Release(Key::RightShift);
}

void GameDriver::Type(std::string_view text)
{
    ASSERT_TRUE(Use<Input>().IsTyping()) << "nothing takes the text " << text;
    Send(TextEvent{std::string(text)});
}

void GameDriver::MovePointer(Vector2 position)
{
    const Screen& screen = Use<Screen>();
    // The upper edges are outside: with a width of 1280, x may be 1279.5 but not 1280.
    ASSERT_TRUE(position.x >= 0 && position.y >= 0 && position.x < screen.Width() && position.y < screen.Height())
        << position.x << ", " << position.y << " lies off the screen";
    Send(MouseMoveEvent{position});
}

void GameDriver::HoldPointer(Vector2 position)
{
    MovePointer(position);
    Send(MouseButtonEvent{PointerButton::Primary, true});
}

void GameDriver::ReleasePointer()
{
    if (!HasEnded())
        Send(MouseButtonEvent{PointerButton::Primary, false});
}

void GameDriver::ClickAt(Vector2 position)
{
    HoldPointer(position);
    ReleasePointer();
}

void GameDriver::Drag(Vector2 from, Vector2 to, int frames)
{
    HoldPointer(from);
    // Move 1 of 10 goes a tenth of the way and move 10 arrives at `to`. With 0 frames, press and
    // release both happen at `from`.
    for (int frame = 1; frame <= frames; ++frame)
        MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    ReleasePointer();
}

void GameDriver::TurnWheel(float notches)
{
    Send(WheelEvent{{0, notches}});
}

Screenshot GameDriver::TakeScreenshot()
{
    return ValueOrEndTest(application->Capture());
}
