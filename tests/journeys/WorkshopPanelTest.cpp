/*
 * Runs the Workshop in a real window on a private X server and works its widgets with events from
 * xdotool, so the whole way from the window system to the widget is tested. VirtualDisplay starts
 * the server and points the environment at it before the fixture starts the game. The events
 * arrive in their own time, so the test sends one and then steps the game until the widget shows
 * its effect.
 */
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Search.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "support/ControlFinder.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

using namespace engine;

namespace {

/// An X server of its own, and an environment that leads to it and to no sound device.
class VirtualDisplay {
public:
    // The shell prints its own process id and is then replaced by Xvfb, which keeps that id and
    // prints the number of the display it has chosen. From "4711" and "3" come process 4711 and
    // the display ":3". Reading the second number also waits until the server has one to offer.
    VirtualDisplay()
    {
        int number = 0;
        if (std::fscanf(server, "%d %d", &process, &number) != 2)
            ADD_FAILURE() << "Xvfb did not start";
        set("DISPLAY", fmt::format(":{}", number));
        set("SDL_VIDEODRIVER", "x11");
        set("ALSOFT_DRIVERS", "null");
    }

    ~VirtualDisplay()
    {
        // A variable that was unset before is removed again, not left behind as an empty one.
        for (const auto& [name, value] : before)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        // The signal has to come before pclose, which waits for the process to end. An id of 0
        // would address the test's own process group, hence the check.
        if (process > 0)
            kill(process, SIGTERM);
        pclose(server);
    }

private:
    void set(const char* name, const std::string& value)
    {
        // Copied into a string before setenv, since the pointer from getenv need not survive the
        // change.
        const char* old = std::getenv(name);
        before.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    // Initialised before the constructor's body runs, which reads from it at once.
    std::FILE* server = popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 2>/dev/null", "r");
    int process = 0;
    std::vector<std::pair<const char*, std::optional<std::string>>> before;
};

/// The Workshop in a real window, which only xdotool's events reach.
class WorkshopPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto started =
            Application::Start({.dataFolder = folder.Path(), .windowSize = Resolution{640, 360}, .scene = "Workshop"},
                               [](World&) { RegisterAllClasses(Use<ClassRegistry>()); });
        ASSERT_TRUE(started) << started.Message();
        game = std::move(*started);
        game->Step();
        game->Step();
        // Keys that are sent without a window go to the one with the focus, so the game's window
        // must have it before the typing test.
        send("windowfocus --sync");
    }

    void send(const std::string& commands)
    {
        // The search waits until the window exists and puts it on xdotool's stack, where the
        // commands that follow can refer to it as %1. A failed assertion leaves only this
        // function, not the test that called it.
        ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name Showman {}", commands).c_str()), 0) << commands;
    }

    static std::string moveTo(Vector2 pixel)
    {
        // The interface counts its pixels from the bottom and X counts from the top: in a window
        // 360 high, 100 becomes 260. The space at the end lets another command follow.
        return fmt::format("mousemove --window %1 {} {} ", RoundToInt(pixel.x),
                           RoundToInt(ui::ScreenSize().y - pixel.y));
    }

    void click(std::string_view name, int button = 1)
    {
        const Result<Spot> spot = FindSpot(name);
        ASSERT_TRUE(spot) << spot.Message();
        send(moveTo(spot->pixel) + fmt::format("click {}", button));
    }

    bool comesTrue(FunctionRef<bool()> holds)
    {
        // Measured in real time, because the events come from another process. The condition is
        // asked once more at the end, so that the last step counts too.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!holds() && std::chrono::steady_clock::now() < deadline)
            game->Step();
        return holds();
    }

    template <class T>
    static T& get(std::string_view name)
    {
        return *Ref<T>(FindNamed(fmt::format("Widgets/{}", name)).at(0)->FindComponent<T>());
    }

    // Destroyed in reverse order: the game goes first, while its folder and its display are still
    // there, and the log outlives them all.
    LogWatch log;
    VirtualDisplay display;
    TemporaryFolder folder;
    std::unique_ptr<Application> game;
};

TEST_F(WorkshopPanelTest, EveryKindOfWidgetAnswersARealMouseAndKeyboard)
{
    const ui::Slider& speed = get<ui::Slider>("Speed");
    click("Start");
    ASSERT_TRUE(comesTrue([&] { return speed.Value() == 1; }));
    // Drags the handle from the full end to a quarter in one chain of commands. The check allows
    // 0.02 for the rounding to whole pixels.
    send(moveTo(speed.ScreenPointAt(1)) + "mousedown 1 " + moveTo(speed.ScreenPointAt(0.25f)) + "mouseup 1");
    ASSERT_TRUE(comesTrue([&] { return std::abs(speed.Value() - 0.25f) < 0.02f; }));

    // Comes after the drag, since this click leaves the slider unable to take one.
    click("Power");
    ASSERT_TRUE(comesTrue([&] { return !speed.IsInteractable(); }));
    click("Wild");
    // The two toggles exclude each other, so switching one on has to switch the other off.
    ASSERT_TRUE(comesTrue([] { return get<ui::Toggle>("Wild").IsOn() && !get<ui::Toggle>("Lively").IsOn(); }));

    click("Pattern");
    // The list must be open before its entry can be found and clicked.
    ASSERT_TRUE(comesTrue([] { return get<ui::Dropdown>("Pattern").IsOpen(); }));
    click("Wave");
    ASSERT_TRUE(comesTrue([] { return get<ui::Dropdown>("Pattern").Value() == 2; }));

    constexpr int WheelTowardsPlayer = 5;
    click("Songs", WheelTowardsPlayer);
    ASSERT_TRUE(comesTrue([] { return get<ui::ScrollView>("Songs").NormalizedPosition().y < 0.5f; }));

    const ui::TextField& sign = get<ui::TextField>("Sign");
    click("Sign");
    // Typing starts only when the field has taken the click, or the first letters would be lost.
    ASSERT_TRUE(comesTrue([&] { return sign.IsEditing(); }));
    // Without a window to send to, the keys go through the server, as those of a keyboard do.
    ASSERT_EQ(std::system("xdotool type 'Tango 77' && xdotool key BackSpace Return"), 0);
    ASSERT_TRUE(comesTrue([&] { return !sign.IsEditing(); }));
    // BackSpace takes away the second 7, and Return ends the editing.
    EXPECT_EQ(sign.GetText(), "Tango 7");
}

} // namespace
