/*
 * Tries the development tools the way a tester would: by clicking overlay buttons, reading overlay
 * entries and calling the switches directly. The effect is read back from the overlay, from the
 * active flags of the park's children, or from the light, the screen and the ride registrar. The
 * engine's configuration decides whether the performance switches exist at all.
 */
#include "engine/content/Config.h"
#include "engine/render/Light.h"
#include "engine/ui/graphics/DeveloperOverlay.h"
#include "foundation/debug/DebugPerformanceMobile.h"
#include "foundation/debug/FPSCounter.h"
#include "ride/registry/DebugChangeRide.h"
#include "support/OverlayClick.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

class DeveloperToolsTest : public SceneTest {
protected:
    static auto entries() { return Use<ui::DeveloperOverlay>().Entries(); }

    void click(std::string_view text) { ClickOverlayButton(*world, text); }

    // Lists the direct children of the park that are switched off themselves, in their order and
    // with a space after each name, which is why the expected texts end in one.
    std::string switchedOff()
    {
        std::string names;
        for (Transform* child : Get<Transform>("Park").Children())
            names += child->GetObject().IsActiveSelf() ? "" : child->Name() + " ";
        return names;
    }
};

TEST_F(DeveloperToolsTest, TheFrameRateIsMeasuredInRealTimeWhileTheCounterIsOn)
{
    // At three times the speed a frame of 1/50 s lasts 0.06 s in game time. A counter using that
    // clock would show about 17 instead of 50.
    Time::SetScale(3);
    Load(R"(return { Object "Counter" { FPSCounter { showGUI = true } } })");
    // Twenty frames are just 0.4 s, too little for a first measurement, so the counter still shows
    // its starting value. With the next 31 the total passes one second.
    Step(20, 1 / 50.0f);
    EXPECT_EQ(entries().front().text, "30 fps");
    Step(31, 1 / 50.0f);
    EXPECT_EQ(entries().front().text, "50 fps");

    Get("Counter").SetActive(false);
    // The five seconds without counting must not enter the measurement, or the rate would drop
    // once the counter is back on.
    RunFor(5);
    EXPECT_TRUE(entries().empty());
    Get("Counter").SetActive(true);
    Step(1, 1 / 50.0f);
    EXPECT_EQ(entries().front().text, "50 fps");
}

TEST_F(DeveloperToolsTest, EachOverlayButtonFlipsItsOwnPartOfThePark)
{
    // The two bulb renderers share one object, which has to flip once per click; a flip for each
    // renderer would cancel itself out. The sun is a light too, but the button for lights leaves
    // it on.
    Load(R"(local bulb = Material { shader = "Emissive Color" }
        return { Object "Park" {
            DebugTogglesOverlay { statics = "Statics", booths = "Booths" },
            Object "Sun" { Light { type = "Sun" } }, Object "Lamp" { Light {} },
            Object "Statics" { MeshRenderer { material = Material {} } }, Object "Booths" { MeshRenderer {} },
            Object "Bulbs" { MeshRenderer { material = bulb }, MeshRenderer { material = bulb } } } })");
    Step();
    // The button texts have to match the overlay letter for letter, including "Toogle".
    const std::map<std::string, std::string> parts{{"Toggle Statics", "Statics "},
                                                   {"Toggle Running Lights", "Bulbs "},
                                                   {"Toogle Booths", "Booths "},
                                                   {"Toogle Lights", "Lamp "}};
    for (const auto& [button, part] : parts) {
        click(button);
        EXPECT_EQ(switchedOff(), part);
        // The second click restores the part, so each round of the loop starts with everything
        // switched on.
        click(button);
        EXPECT_EQ(switchedOff(), "");
    }
}

TEST_F(DeveloperToolsTest, ThePerformanceSwitchesExistOnlyInDevelopment)
{
    // The setting goes into the configuration before the load, because the switches are removed or
    // kept according to it once the scene runs.
    const auto loadWith = [&](std::string development) {
        DefineFile("mode.lua", "return { development = " + development + " }");
        Use<Config>().Overlay("mode.lua");
        Load(R"(return { Object "Park" { Object "Switches" { Canvas {}, DebugPerformanceMobile {} },
                                         Object "Menu" { Canvas {} }, Object "Sun" { Light { type = "Sun" } } } })");
        Step();
    };
    loadWith("false");
    EXPECT_EQ(FindObject("Switches"), nullptr);

    Restart();
    loadWith("true");
    auto& switches = Get<DebugPerformanceMobile>();
    // Hides the other canvas but spares the one with the switches, which would otherwise be out of
    // reach for switching the rest back on.
    switches.ToggleUI(false);
    EXPECT_EQ(switchedOff(), "Menu ");
    switches.ToggleUI(true);
    EXPECT_EQ(switchedOff(), "");
    switches.ToggleShadows(true);
    EXPECT_EQ(Get<Light>().shadows, LightShadows::Soft);
    switches.ToggleResolution(0.5f);
    switches.ToggleResolution(0.5f);
    EXPECT_EQ(Use<Screen>().RenderSize().width, 640);
}

TEST_F(DeveloperToolsTest, TheRideSwitcherSetsAndClearsTheRegistrarsRides)
{
    Load(R"(return { Object "Tango" { Ride {} }, Object "Tools" { DebugChangeRide {} } })");
    ActiveRideRegistrar& registrar = ActiveRideRegistrar::Instance();
    auto& switcher = Get<DebugChangeRide>();
    registrar.SetRideInRange(&Get<Ride>());

    switcher.switchride(Get<Ride>());
    switcher.leaveRide();
    // Leaving takes away only the ride in range; the active one stays until setNull is used.
    EXPECT_EQ(registrar.ActiveRide(), &Get<Ride>());
    EXPECT_EQ(registrar.NextRideInRange(), nullptr);

    // The flag works like a button: the next frame clears the active ride and resets the flag.
    switcher.setNull = true;
    Step();
    EXPECT_EQ(registrar.ActiveRide(), nullptr);
    EXPECT_FALSE(switcher.setNull);
}

} // namespace
