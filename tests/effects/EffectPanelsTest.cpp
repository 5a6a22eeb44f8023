/*
 * Works the display's effect controls over a ride made of devices, with and without the fairground
 * setting, and checks what reaches the devices. Operate loads ride and display, then Enter makes
 * the ride active and opens the effects tab, in that order. Between the two a test can give a
 * device a state for the panels to find. Time matters for the random presets, which
 * PresetChangesIn counts by stepping the scene itself.
 */
#include "customization/editing/IRideCustomizationChanged.h"
#include "effects/fog/FogMachine.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/SpotlightController.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "interface/hud/shell/GUIModeChooser.h"
#include "interface/hud/tabs/TabItem.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Stands in for the ride's customization and brings nothing but the event, so a test can raise it
// by hand.
class Customization : public Component, public IRideCustomizationChanged {};

/// The game's own effect controls, over a ride that is nothing but devices.
class EffectPanelsTest : public SceneTest {
protected:
    void Operate(std::string_view devices, bool fairground)
    {
        // The script names this component, so it has to be registered before the ride is loaded.
        Register<Customization>();
        Load(fmt::format(R"(local devices = require "kit.devices"
            return {{ Object "Ride" {{ Ride {{}}, RideCommandExecuter {{}}, Customization {{}}, {} }} }})",
                         devices));
        Load(fmt::format(R"(return require "display" {{ fairground = {} }})", fairground));
        Step(2);
    }

    void Enter()
    {
        rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
        RunFor(1);
        Get<TabItem>("Effects tab").Open();
        RunFor(0.5f);
    }

    std::vector<std::string> ChildrenOf(std::string_view name)
    {
        std::vector<std::string> names;
        for (const Transform* child : Get(name).GetTransform().Children())
            names.push_back(child->Name());
        return names;
    }

    /// How often the moving head is given a preset within that time.
    int PresetChangesIn(float seconds)
    {
        auto& head = Get<AutomatorMasterController>();
        const auto marker = std::make_shared<MovingHeadPreset>();
        int changes = 0;
        // A marker of the test's own is put back after each step. A draw that picks the same
        // preset twice running is thus still counted.
        for (head.SetPreset(marker); seconds > 0; seconds -= 0.1f) {
            Step(1, 0.1f);
            changes += head.Preset() != marker;
            head.SetPreset(marker);
        }
        return changes;
    }
};

TEST_F(EffectPanelsTest, TheTabHasAPanelForEachKindInTheRidesOrderAndFollowsItsCustomization)
{
    // Two fog machines share one panel, and the inactive flamethrower gets none.
    Operate("devices.fogMachine(), devices.laser(), devices.fogMachine(), Object 'Spare' { active = false, "
            "devices.flamethrower() }",
            true);
    Get<FogMachine>().SetFogDensity(0.4f);
    Enter();
    EXPECT_THAT(ChildrenOf("Effects tab/Sheet/Scroll/Viewport/Content/Devices"),
                ElementsAre("FOG", "FOG options", "LASER", "LASER options"));
    // Only one machine was set to 0.4, yet both have it once the tab is open, because the panel
    // takes up the value and hands it to its whole kind.
    for (const FogMachine* machine : FindAllLoaded<FogMachine>())
        EXPECT_EQ(machine->FogDensity(), 0.4f);

    // Destroying a device changes the list of children, so the loop runs over a snapshot.
    for (Transform* device : Get<rides::Ride>().GetTransform().ChildrenSnapshot())
        DestroyNow(device);
    // The switch still belongs to the old panel, whose machines are gone; using it must do no
    // harm.
    Get<ui::Toggle>("FOG/Row/Switch").SetOn(false);
    Get<Customization>().OnRideCustomizationChanged.Raise(Get<rides::Ride>());
    Step();
    EXPECT_THAT(ChildrenOf("Effects tab/Sheet/Scroll/Viewport/Content/Devices"), ElementsAre("No effects"));
}

TEST_F(EffectPanelsTest, TheRandomToggleDrawsEveryFiveSecondsUntilAPresetIsChosenOrItsHolderHides)
{
    Operate("devices.movingHead()", true);
    Enter();
    auto& holder = Get<SubTabItem>("MOVINGHEAD options");
    holder.Open();
    Get<ui::Toggle>("Random").SetOn(true);
    // Eleven seconds hold the draws at 5 and 10.
    EXPECT_EQ(PresetChangesIn(11), 2);
    Get<ui::Toggle>("Preset 1").SetOn(true);
    EXPECT_EQ(PresetChangesIn(6), 0);

    Get<ui::Toggle>("Random").SetOn(true);
    // Closing the holder ends the drawing, and opening it again must not resume it.
    holder.Close();
    holder.Open();
    EXPECT_EQ(PresetChangesIn(6), 0);
}

TEST_F(EffectPanelsTest, AnOptionPanelKeepsOneCycleGoingWhileClosedAndCatchesUpAtAChangeOfMode)
{
    Operate("devices.movingHead(), Object 'Spare' { active = false, devices.movingHead() }", false);
    Enter();
    const auto& icon = Get<ui::Image>("Rail/Effects/Icon");
    const auto ownIcon = icon.GetSprite();
    Get<ui::Button>("Kinds/MOVINGHEAD").OnClick.Raise();
    Step(2);
    EXPECT_NE(icon.GetSprite(), ownIcon);
    EXPECT_EQ(ChildrenOf("MOVINGHEAD options/Colors").front(), "Scheme 12");
    // Repeated switching must not start further cycles. Two changes in eleven seconds, counted
    // below with the panel folded, mean that just one is running.
    for (const bool on : {true, false, true, false})
        Get<ui::Toggle>("MOVINGHEAD options/Switch").SetOn(on);
    Get<ui::Button>("MOVINGHEAD options/Cookie").OnClick.Raise();
    Get<ui::Button>("MOVINGHEAD options/Row/Fold").OnClick.Raise();
    EXPECT_EQ(icon.GetSprite(), ownIcon);
    EXPECT_EQ(PresetChangesIn(11), 2);

    Get("Spare").SetActive(true);
    Step(2);
    const auto& spare = Get<SpotlightController>("Spare/Moving head");
    // The spare was inactive while the panel was used, so it missed the switch and the cookie. The
    // change of mode passes both on to it.
    EXPECT_TRUE(spare.DeviceOn());
    Get<GUIModeChooser>().UIModeChanged.Raise();
    EXPECT_FALSE(spare.DeviceOn());
    EXPECT_EQ(spare.SpotlightCookie(), Get<SpotlightController>("Ride/Moving head").SpotlightCookie());
}

} // namespace
