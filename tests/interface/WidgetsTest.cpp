/*
 * Exercises the small widget helpers of the interface: generated lists, screen scaling, scroll
 * bars, toggles and their followers, web links, and layout or text set from elsewhere. The tests
 * build a canvas from Lua text, change a control, the screen, the input or a panel, let scene time
 * pass, and read the resulting objects. Numbers is a minimal generated list whose element count
 * and readiness a test sets from outside. Platform, screen, configuration and input are reached
 * through Use, so a test can set them up without a real device.
 */
#include "engine/content/Config.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "interface/hud/widgets/AbstractGeneratedElementsInContainerGUI.h"
#include "interface/hud/widgets/GraphicAids.h"
#include "interface/hud/widgets/ScrollAids.h"
#include "interface/hud/widgets/ScrollbarAids.h"
#include "interface/hud/widgets/ToggleAids.h"
#include "interface/hud/widgets/ToggleFollowers.h"
#include "interface/hud/widgets/WebPageButtons.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// Names its elements by index, so the order of creation can be read from the children. It starts
// out not ready, which lets a test change the count before anything is generated.
class Numbers : public AbstractGeneratedElementsInContainerGUI {
public:
    int count = 3;
    bool ready = false;

protected:
    int getNumOfElements() override { return count; }
    void customizeElement(int index, ui::Rect& element) override { element.GetObject().SetName(std::to_string(index)); }
    bool readyForCreation() override { return ready; }
};

class WidgetsTest : public SceneTest {
protected:
    void LoadCanvas(std::string_view items)
    {
        Load(fmt::format("local ui = require 'kit.ui' return {{ ui.canvas {{ {} }} }}", items));
        Step(2);
    }

    Numbers& LoadNumbers()
    {
        // The type has to be registered first, because the Lua text below refers to Numbers by
        // name.
        Register<Numbers>();
        LoadCanvas(R"(Numbers { elementTemplate = 'Sample', targetContainer = 'List', scrollContainer = 'List',
            removeIfNothingToGenerate = 'List' }, ui.box 'Sample' {}, ui.column 'List' { size = 10, spacing = 40 })");
        return Get<Numbers>();
    }
};

TEST_F(WidgetsTest, AContainerIsFilledOnceWhenReadyAndInReverse)
{
    Numbers& numbers = LoadNumbers();
    // A full second without readiness must produce nothing; the container waits and does not give
    // up, as the second half shows.
    RunFor(1);
    EXPECT_EQ(Get("List").GetTransform().ChildCount(), 0);

    numbers.ready = true;
    RunFor(2);
    std::string names;
    for (const Transform* child : Get("List").GetTransform().Children())
        names += child->Name();
    // Element 2 comes first among the children and element 0 last. The height is 3 elements times
    // the spacing of 40, and the template is gone once the copies exist.
    EXPECT_EQ(names, "210");
    EXPECT_EQ(Get<ui::Rect>("List").Height(), 120);
    EXPECT_FALSE(FindObject("Sample"));
}

TEST_F(WidgetsTest, AContainerWithNothingToShowGoesAndItsTemplateStays)
{
    Numbers& numbers = LoadNumbers();
    // The count must be set before ready, since the list is filled once and reads the count then.
    numbers.count = 0;
    numbers.ready = true;
    RunFor(1);
    EXPECT_FALSE(FindObject("List"));
    EXPECT_TRUE(FindObject("Sample"));
}

TEST_F(WidgetsTest, TheScaleFollowsTheScreenAndTakesAnUprightOneLikeALyingOne)
{
    Use<Screen>().SetSize(2048, 1536);
    LoadCanvas("InGameGUIScaler { referenceDPI = 96 }");
    const auto& canvas = Get<ui::Canvas>();
    // The two factors of 0.25 give 0.0625, and its fifth root is about 0.574. The upright screen
    // of the same size below must give the same number, so width and height are not used as they
    // stand.
    EXPECT_NEAR(canvas.ScaleFactor(), std::pow(0.25f * 0.25f, 0.2f), 1e-4f);

    Use<Screen>().SetSize(1536, 2048);
    Step(2);
    EXPECT_NEAR(canvas.ScaleFactor(), std::pow(0.25f * 0.25f, 0.2f), 1e-4f);

    // Twice the size also counts as twice the density.
    Use<Screen>().SetSize(4096, 3072);
    Step(2);
    // The fifth root of 2 is about 1.149, twice the 0.574 from before: doubling both sides of the
    // screen doubles the scale.
    EXPECT_NEAR(canvas.ScaleFactor(), std::pow(2.0f, 0.2f), 1e-4f);
}

TEST_F(WidgetsTest, AScrollBarsFillReachesFromTheMiddleToItsValue)
{
    LoadCanvas(
        "ui.scrollbar { vertical = true, height = 200, ui.image 'Fill' { ScrollbarFill { middleBased = true } } }");
    // The bar is 200 high with its middle at 100. Value 0.75 lies at 150, so the fill runs from
    // 100 up for 50. Value 0.1 lies at 20, so the fill starts there and runs 80 up to the middle.
    // At 0.5 it has no height.
    for (const auto& [value, bottom, height] :
         {std::array{0.5f, 100.f, 0.f}, {0.75f, 100.f, 50.f}, {0.1f, 20.f, 80.f}}) {
        Get<ui::Scrollbar>().SetValue(value);
        Step();
        EXPECT_NEAR(Get<ui::Rect>("Fill").OffsetMin().y, bottom, 1e-3f) << value;
        EXPECT_NEAR(Get<ui::Rect>("Fill").Height(), height, 1e-3f) << value;
    }
}

TEST_F(WidgetsTest, AScrollBarBoundToItsToggleStillTravelsAllTheWay)
{
    // The binding is a loop: the toggle moves the bar, and each value the bar reports goes back to
    // the toggle. The low values at the start of the travel must not switch the toggle off, or the
    // bar would never reach 1.
    LoadCanvas(R"(ui.toggle 'Toggle' {}, ui.scrollbar 'Knob' {
        ScrollbarSwitch { toggle = '../Toggle' }, onValueChanged = Call('../Knob', 'setToggleAccordingToValue') })");
    Get<ui::Toggle>().SetOn(true);
    RunFor(1.1f);
    EXPECT_TRUE(Get<ui::Toggle>().IsOn());
    EXPECT_EQ(Get<ui::Scrollbar>().Value(), 1);
}

TEST_F(WidgetsTest, AreasStartShutAndOpeningOneShutsTheOther)
{
    LoadCanvas(R"(ui.toggle 'A' { ui.box 'Panel' {}, ToggleAreaButton { button = '../A', panelToOpen = 'Panel' } },
        ui.toggle 'B' { ui.box 'Panel' {},
            ToggleAreaButton { button = '../B', panelToOpen = 'Panel', otherAreasToCloseOnOpen = { '../A' } } })");
    // A shut panel stays in place but is scaled to no height.
    EXPECT_EQ(Get("A/Panel").GetTransform().LocalScale().y, 0);

    Get<ui::Toggle>("A").SetOn(true);
    RunFor(0.6f);
    EXPECT_TRUE(Get<ToggleAreaButton>("A").IsPanelOpened());
    // Only B lists the other area to close, so the order matters: A has to be open before B is
    // switched on.
    Get<ui::Toggle>("B").SetOn(true);
    RunFor(0.6f);
    EXPECT_TRUE(Get<ToggleAreaButton>("B").IsPanelOpened());
    EXPECT_FALSE(Get<ToggleAreaButton>("A").IsPanelOpened());
}

TEST_F(WidgetsTest, FadingImagesFollowTheirToggleAndCanBeSwapped)
{
    LoadCanvas(R"(BoolValueGUISettings {},
        ui.toggle 'T' { ui.image 'On' {}, ui.image 'Off' {}, SwitchStateByImageFading { on = 'On', off = 'Off' } })");
    const auto alphas = [&] {
        return std::pair(Get<ui::Image>("On").GetColor().a, Get<ui::Image>("Off").GetColor().a);
    };
    EXPECT_EQ(alphas(), std::pair(0.f, 1.f));

    Get<ui::Toggle>().SetOn(true);
    RunFor(0.6f);
    // The comparison is exact, so both fades must have ended within 0.6 s and landed on 1 and 0,
    // not merely near them.
    EXPECT_EQ(alphas(), std::pair(1.f, 0.f));

    // The toggle is not touched here. Applying the settings exchanges the roles of the two images,
    // so the same state now shows the other one.
    Get<BoolValueGUISettings>().applySettings(Get("T"));
    Step(2);
    EXPECT_EQ(alphas(), std::pair(0.f, 1.f));
}

TEST_F(WidgetsTest, CreditsRollToTheirEnd)
{
    LoadCanvas(R"((function()
        local scroll = ui.scroll 'Credits' { height = 100, ui.box { height = 500 } }
        scroll:add(AutoScrollView { scrollSpeed = 0.5, acceleration = 1000 })
        return scroll
    end)())");
    Get<AutoScrollView>().StartScrolling();
    RunFor(1);
    // The position falls from 1 at the top to 0 at the end. At a speed of 0.5 it has covered half
    // after one second; the tolerance leaves room for speeding up, which the high acceleration
    // keeps short. Another 1.1 s would overshoot, and the position must stop at exactly 0.
    EXPECT_NEAR(Get<ui::ScrollView>().NormalizedPosition().y, 0.5f, 0.02f);
    RunFor(1.1f);
    EXPECT_EQ(Get<ui::ScrollView>().NormalizedPosition().y, 0);
}

TEST_F(WidgetsTest, OnlyControlsThatContentHasBoundSurviveTheCleanUp)
{
    LoadCanvas(R"(UnusedButtonDestroyer {}, UnusedToggleDestroyer {}, ui.button 'Coded' {}, ui.toggle 'Idle' {},
        ui.button 'Bound' { TabItem {}, onClick = Call('../Bound', 'Toggle') })");
    // A subscription made from code does not count as a binding, so this button goes just like the
    // toggle that has none. The one whose onClick is written in the content stays.
    Get<ui::Button>("Coded").OnClick.Subscribe(nullptr, [] {});
    RunFor(0.2f);
    EXPECT_FALSE(FindObject("Coded") || FindObject("Idle"));
    EXPECT_TRUE(FindObject("Bound"));
}

TEST_F(WidgetsTest, ALinkOpensItsConfiguredPageAndHidesWithoutOne)
{
    std::string opened;
    // Replaces the browser with a recorder, so the test sees the address and no page opens.
    Use<Platform>().SetBrowser([&](const std::string& address) {
        opened = address;
        return Status{};
    });
    DefineFile("links.lua", "return { links = { socialPage = 'https://example.org/fair' } }");
    // The configuration has to be in place before the canvas loads, because a button without an
    // address hides itself by then.
    Use<Config>().Overlay("links.lua");
    LoadCanvas("ui.button 'Social' { SocialPageButton {} }, ui.button 'Chat' { CommunityChatButton {} }");

    Get<SocialPageButton>().Pressed();
    EXPECT_EQ(opened, "https://example.org/fair");
    EXPECT_TRUE(Get("Social").IsActive());
    EXPECT_FALSE(Get("Chat").IsActive());
}

TEST_F(WidgetsTest, FollowersShowTheirToggleFromTheStartAndAtEachChange)
{
    // Uses Load directly, because the image must be a local that serves both as the component of
    // Face and as the target of a follower. The motion takes 0 seconds, so the scale jumps between
    // 1 and 2.
    Load(R"(local ui, face = require 'kit.ui', Image {}
        return ui.canvas { ui.box 'On' {}, ui.box 'Off' {}, ui.box 'Face' { face }, ui.box 'Switch' { Toggle { isOn = true },
            require 'display.motions'.twoWay { open = 'Selected', close = 'Deselected', seconds = 0,
                opened = { ['.'] = { scale = { 2, 2, 2 } } }, closed = { ['.'] = { scale = { 1, 1, 1 } } } },
            ToggleAnimatorExtension {}, SwitchStateByGOActivation { on = '../On', off = '../Off' },
            SetActiveOfComponentByToggleStatus { target = face },
            ToggleExtension { targetGraphic = '../Face', spriteActive = 'art/icons/lock',
                spriteInactive = 'art/icons/unlock' } } })");
    // The toggle is loaded switched on, so the first round changes nothing and checks what the
    // followers show from the start; the other two check a change in each direction.
    for (const bool on : {true, false, true}) {
        Get<ui::Toggle>("Switch").SetOn(on);
        Step(3);
        EXPECT_EQ(Get("On").IsActive(), on);
        EXPECT_EQ(Get("Off").IsActive(), !on);
        EXPECT_EQ(Get<ui::Image>("Face").IsEnabled(), on);
        EXPECT_EQ(Get<ui::Image>("Face").GetSprite(), LoadAsset<Sprite>(on ? "art/icons/lock" : "art/icons/unlock"));
        EXPECT_EQ(Get("Switch").GetTransform().LocalScale().x, on ? 2 : 1);
    }
}

TEST_F(WidgetsTest, LayoutElementsFollowTheSizeOfAPanel)
{
    LoadCanvas(
        R"(ui.box 'Panel' { size = { 200, 100 } }, ui.box 'Slot' { PanelResizer { panelToTistenTo = '../Panel' } },
        ui.box 'Frame' { LayoutElement {}, SetLayoutElementWidthLikePanelSize { layoutElement = '../Frame',
            sourceRect = '../Panel', margin = { 8, 4 }, delayUntilDestruction = 1 } })");
    // The change must come within the first second, while Frame still follows. Its minimum height
    // becomes 150 plus the vertical margin of 4; Slot takes the 150 as it is.
    Get<ui::Rect>("Panel").SetHeight(150);
    RunFor(1.1f);
    EXPECT_EQ(Get<ui::LayoutElement>("Slot").MinHeight(), 150);
    EXPECT_EQ(Get<ui::LayoutElement>("Frame").MinHeight(), 154);

    Get<ui::Rect>("Panel").SetHeight(60);
    RunFor(0.3f);
    EXPECT_EQ(Get<ui::LayoutElement>("Slot").MinHeight(), 60);
    EXPECT_EQ(Get<ui::LayoutElement>("Frame").MinHeight(), 154) << "its time is up";
}

TEST_F(WidgetsTest, TextsAndSpritesAreSetOnceAtTheStart)
{
    LoadCanvas(R"(ui.image 'Hint' { MobileSpriteSwitch { mobileSprie = 'art/icons/lock' } },
        ui.label 'Unknown' { LocalizedText { key = 'no such key', fallback = 'Hello' } })");
    EXPECT_EQ(Get<ui::Image>("Hint").GetSprite(), LoadAsset<Sprite>("art/icons/lock"));
    EXPECT_EQ(Get<ui::Text>("Unknown").GetText(), "Hello");
    // Both components have removed themselves after doing their work, so a later change would not
    // reach the sprite or the text.
    EXPECT_FALSE(FindLoaded<MobileSpriteSwitch>() || FindLoaded<LocalizedText>());
}

TEST_F(WidgetsTest, AHeldKeyMovesAScrollBarAtItsSpeed)
{
    LoadCanvas("ui.scrollbar { value = 0, ScrollWithKeyboard { axisName = 'Vertical', speed = 0.25 } }");
    // No release is posted, so the key stays down for the whole run: 2 s at 0.25 per second give
    // 0.5.
    Use<Input>().Post(KeyEvent{Key::Up, true});
    RunFor(2);
    EXPECT_NEAR(Get<ui::Scrollbar>().Value(), 0.5f, 0.02f);
}

} // namespace
