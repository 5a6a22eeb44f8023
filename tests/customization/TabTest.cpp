/*
 * Drives the display's customize mode through its own buttons, toggles and sliders, on a ride with
 * one group called Hut, and checks the ride's parts together with the command queue behind Undo.
 * Open loads ride and display, makes the ride active and switches the mode, so it has to come
 * before the other helpers. Click and Choose act on controls directly and then step twice, so that
 * the next lookup sees the page after the change. The gradient picker at the end is loaded by
 * itself, without Open.
 */
#include "CustomRideTest.h"
#include "customization/editing/CustomizationCommandHandler.h"
#include "customization/editing/IRideCustomizationChanged.h"
#include "customization/parts/ColorablePart.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/pickers/GradientColorPicker.h"
#include "customization/pickers/LastPickedColors.h"
#include "customization/pickers/PartPickerPageSystem.h"
#include "customization/textures/TexturablePart.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/TextField.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The game's own display, in its customize mode, on a small ride.
class CustomizeTab : public CustomRideTest {
protected:
    void Open(std::string_view parts)
    {
        // The parts are Lua text and become the content of the group, so a test writes them just
        // as they would stand in a ride script.
        LoadRide(fmt::format(R"(DefaultRidePresetLoader {{}}, group("Hut", {}))", parts));
        Load(R"(return require "display" {})");
        Step(2);
        rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
        RunFor(1.1f);
        Choose("Modes/Customize");
    }

    /// Of the objects of that name, the one that shows.
    template <class T>
    T& Shown(std::string_view name)
    {
        const Object* object = FindObject(name);
        // Throwing ends the test with the name in the message, where a null result would be
        // dereferenced by the callers. A lookup thus doubles as a check that the control is there.
        if (!object || !object->FindComponent<T>())
            throw std::runtime_error(fmt::format("no {} shows", name));
        return *object->FindComponent<T>();
    }

    void Click(std::initializer_list<std::string_view> names)
    {
        // Each name is looked up only after the click before it has taken effect, because a button
        // such as "Roof panel" belongs to the page that "Hut button" opens.
        for (const std::string_view name : names) {
            Shown<ui::Button>(name).OnClick.Raise();
            Step(2);
        }
    }

    void Choose(std::string_view name)
    {
        Shown<ui::Toggle>(name).SetOn(true);
        Step(2);
    }

    void Release()
    {
        // Setting a slider by code involves no mouse, so the end of a drag has to be played
        // separately. Press and release get a step each.
        for (const bool down : {true, false}) {
            Use<Input>().Post(MouseButtonEvent{PointerButton::Primary, down});
            Step();
        }
    }

    std::vector<int> Pieces()
    {
        // The order is that in which the slots are found, not that of their instance numbers. An
        // index of -1 means no piece, which the page offers as "Piece 1"; "Piece 2" is therefore
        // index 0.
        std::vector<int> pieces;
        for (const CustomizationSlot* slot : FindAllLoaded<CustomizationSlot>())
            pieces.push_back(slot->ActivatedPieceIndex());
        return pieces;
    }

    CustomizeCommandQueue& Queue() { return Get<CustomizationCommandHandler>().CommandQueue(); }
};

TEST_F(CustomizeTab, ADragColoursAtOnceAndBecomesOneStepAtTheRelease)
{
    Open(R"(paint("Roof", "GRADIENT"))");
    const auto& roof = Get<ColorablePart>();
    Click({"Hut button", "Roof panel"});
    Shown<Transform>("Colour buttons").Child(1).FindComponent<ui::Button>()->OnClick.Raise();
    // A weak pointer doesn't keep the ramp alive, so it expires once the preview has moved on to
    // another texture and nothing else holds the old one.
    const std::weak_ptr<Texture> firstPreview = Shown<ui::RawImage>("Roof panel/Preview/Ramp").GetTexture();
    // The second colour starts as cyan, which has no red, so full red turns it white. The roof
    // follows at once, but the queue stays unchanged until the release.
    for (const float red : {0.3f, 0.6f, 1.0f})
        Shown<ui::Slider>("Red").SetValue(red);
    Step();
    EXPECT_TRUE(firstPreview.expired());
    EXPECT_THAT(roof.Colors(), ElementsAre(Color::Magenta, Color::White));
    EXPECT_FALSE(Queue().IsChanged());

    Release();
    // One Undo goes past all three slider values to cyan and leaves nothing more to undo, so the
    // drag was a single step.
    Click({"Undo"});
    EXPECT_THAT(roof.Colors(), ElementsAre(Color::Magenta, Color::Cyan));
    EXPECT_EQ(Shown<ui::Slider>("Red").Value(), 0);
    EXPECT_FALSE(Shown<ui::Button>("Undo").IsInteractable());

    // The strip starts with green and red, and takes no colour twice.
    Click({"Recent colour 2"});
    EXPECT_THAT(roof.Colors(), ElementsAre(Color::Magenta, Color::Red));
    auto& strip = Get<LastPickedColors>();
    // The picker holds red, which the strip has already, so green stays in front.
    strip.addColorButton();
    EXPECT_EQ(strip.LastColors().front(), Color::Green);
    // Red with half green is new to the strip. It pushes out the first colour, green, and red
    // moves to the front.
    Shown<ui::Slider>("Green").SetValue(0.5f);
    strip.addColorButton();
    EXPECT_EQ(strip.LastColors().front(), Color::Red);
}

TEST_F(CustomizeTab, TheRecentColoursNeedNoPickerAndCanMoveToOne)
{
    Open(R"(paint("Door", "COLOR"))");
    Click({"Hut button", "Door panel"});
    auto& strip = Get<LastPickedColors>();
    // Without a picker, picking and adding must do no harm and leave no step in the queue.
    strip.changeColorPicker(nullptr);
    strip.pickColor(0);
    strip.addColorButton();
    EXPECT_FALSE(Queue().IsChanged());

    auto& picker = Shown<ColorPicker>("Colour picker");
    strip.moveToColorPicker(picker);
    EXPECT_EQ(strip.GetTransform().Parent(), &picker.GetTransform());
    // Index 2 is blue. The door is still blue after 5 and -1, so indices outside the strip are
    // ignored.
    for (const int index : {2, 5, -1})
        strip.pickColor(index);
    EXPECT_THAT(Get<ColorablePart>().Colors(), ElementsAre(Color::Blue));
    strip.hide();
    // Hiding is checked by position: the strip is moved far off the left edge of the screen.
    EXPECT_LT(strip.FindComponent<ui::Rect>()->ScreenPosition().x, -1000);
}

TEST_F(CustomizeTab, AllAppliesTheCommonestPieceAndMirroringAnUndoAppliesNothing)
{
    // The instances are listed as 2, 1, 3 on purpose. Pieces reports them in this order, so its
    // second entry belongs to instance 1, the first one that Next reaches.
    Open(R"(slot("B", { partName = "Flag", partInstance = 2 }, plain, plain),
            slot("A", { partName = "Flag", partInstance = 1 }, plain, plain),
            slot("C", { partName = "Flag", partInstance = 3 }, plain, plain))");
    Click({"Hut button", "Flag panel"});
    EXPECT_EQ(Shown<ui::Text>("Instance").GetText(), "All");
    Choose("Piece 2");
    Click({"Instances/Next"});
    Choose("Piece 3");
    EXPECT_THAT(Pieces(), ElementsAre(0, 1, 0));

    // Back at "All", index 0 has two slots against one for index 1, so it is applied to all three,
    // as a step of its own.
    Click({"Instances/Previous"});
    EXPECT_THAT(Pieces(), ElementsAre(0, 0, 0));
    Click({"Undo"});
    EXPECT_THAT(Pieces(), ElementsAre(0, 1, 0));
    // The page follows the undo by switching its toggles. Had that issued a new command, the redo
    // would be gone.
    EXPECT_TRUE(Queue().IsRedoable());
    Click({"Undo", "Undo"});
    EXPECT_THAT(Pieces(), ElementsAre(-1, -1, -1));
    EXPECT_TRUE(Shown<ui::Toggle>("Piece 1").IsOn());
    EXPECT_FALSE(Queue().IsChanged());
}

TEST_F(CustomizeTab, BrowsingTheInstancesChangesNoPiece)
{
    Open(R"(slot("B", { partName = "Flag", partInstance = 2 }, plain, plain),
            slot("A", { partName = "Flag", partInstance = 1 }, plain, plain))");
    Click({"Hut button", "Flag panel"});
    Choose("Piece 2");
    Click({"Instances/Next"});
    Choose("Piece 3");
    ASSERT_THAT(Pieces(), ElementsAre(0, 1));

    // Back at all of them the first instance's piece wins the tie, and its item is on already.
    for (const char* step : {"Instances/Previous", "Instances/Next", "Instances/Previous"}) {
        Click({step});
        EXPECT_THAT(Pieces(), ElementsAre(0, 1)) << step;
    }
    EXPECT_TRUE(Shown<ui::Toggle>("Piece 3").IsOn());
    // One Undo takes back the choice of "Piece 3" itself, which shows that the browsing in between
    // added no steps.
    Click({"Undo"});
    EXPECT_THAT(Pieces(), ElementsAre(0, 0));
}

TEST_F(CustomizeTab, ManyPiecesComeInPagesThatFollowTheSlot)
{
    Open(R"(slot("Many", {}, plain, plain, plain, plain, plain, plain), slot("Few", {}, plain),
            slot("A", { partName = "Rare", partInstance = 1 }, unique), slot("B", { partName = "Rare", partInstance = 2 }, unique))");
    Click({"Hut button", "Many panel"});
    // Six pieces and the empty choice make seven items at six to a page, so "Piece 7" stands alone
    // on the second page. The second PageUp must not lead beyond it.
    EXPECT_FALSE(FindObject("Piece 7"));
    Click({"PageUp", "PageUp"});
    EXPECT_EQ(Shown<ui::Text>("PageText").GetText(), "2");
    EXPECT_FALSE(FindObject("Piece 6"));
    Choose("Piece 7");
    EXPECT_EQ(Pieces().front(), 5);
    Click({"Undo"});
    // The undo leaves the slot without a piece, and the page has to turn back to the one where
    // "Piece 1" is.
    EXPECT_TRUE(Shown<ui::Toggle>("Piece 1").IsOn());

    Click({"Few panel"});
    EXPECT_FALSE(FindObject("PageUp"));
    EXPECT_TRUE(FindObject("Empty cell"));
    Click({"Rare panel"});
    // These two slots get no "All" entry, so browsing starts at instance 1 with nothing before it.
    EXPECT_EQ(Shown<ui::Text>("Instance").GetText(), "1");
    EXPECT_FALSE(Shown<ui::Button>("Instances/Previous").IsInteractable());
}

TEST_F(CustomizeTab, ThePicturesOnOfferFollowTheTheme)
{
    Open(R"(picture "Panel")");
    Click({"Hut button", "Panel panel"});
    Choose("TexturePartButton 2");
    Click({"Header/Back", "general button"});
    // Switching off the theme in use is refused, so one theme stays chosen.
    Shown<ui::Toggle>("Theme 1").SetOn(false);
    EXPECT_TRUE(Shown<ui::Toggle>("Theme 1").IsOn());
    Choose("Theme 2");
    EXPECT_EQ(Shown<ui::Text>("Theme name/Viewport/Text").GetText(), "Two");

    Click({"Header/Back", "Hut button"});
    // The second theme offers fewer pictures, so the third button goes, while the second stays
    // selected. Undoing the theme brings the third back.
    EXPECT_FALSE(FindObject("TexturePartButton 3"));
    EXPECT_TRUE(Shown<ui::Toggle>("TexturePartButton 2").IsOn());
    Click({"Undo"});
    EXPECT_TRUE(FindObject("TexturePartButton 3"));
    EXPECT_EQ(Get<TexturablePart>().CurrentTexture()->AssetName(), "Three 1");
}

TEST_F(CustomizeTab, ANameWithoutTextStandsOutWhereTheRideNamesIt)
{
    Open(R"(picture "Panel")");
    // A key that has no text is shown itself behind an exclamation mark, so the gap is visible on
    // the page.
    EXPECT_EQ(Shown<ui::Text>("Hut button/Label").GetText(), "!Customization/Hut");
    EXPECT_EQ(Shown<ui::Text>("Page title/Title").GetText(), "Overview");
    Click({"Hut button"});
    EXPECT_EQ(Shown<ui::Text>("Page title/Title").GetText(), "!Customization/Hut");
    EXPECT_EQ(Shown<ui::Text>("Panel panel/Label").GetText(), "!Customization/Panel");
    Click({"Header/Back", "general button"});
    EXPECT_EQ(Shown<ui::Text>("Heading").GetText(), "Name of the ride");
}

TEST_F(CustomizeTab, ANameIsCutInCharactersAndLogoColoursPassTheHistoryBy)
{
    Open(R"(picture "Panel")");
    Click({"general button"});
    auto& name = Shown<ui::TextField>("Ride name");
    name.OnEndEdit.Raise("Toy");
    Click({"Recent colour 3"});
    EXPECT_EQ(Information().Logo()->color, Color::Blue);
    // Neither ending the edit on "Toy" nor picking a logo colour leaves a step, although the
    // colour has reached the logo.
    EXPECT_FALSE(Queue().IsChanged());

    // Each of these letters takes two bytes in UTF-8. The limit counts characters, so the name
    // loses its last letter whole and isn't cut inside one.
    name.SetText("ääääääääää öööööööööö");
    EXPECT_EQ(name.GetText(), "ääääääääää ööööööööö");
    name.OnEndEdit.Raise(name.GetText());
    EXPECT_EQ(Shown<ui::TextField>("Bottom line").GetText(), "ööööööööö");
    // The name and the sign's lines change in one step, so a single Undo restores both.
    Click({"Undo"});
    EXPECT_EQ(name.GetText(), "Toy");
    EXPECT_EQ(Shown<ui::TextField>("Bottom line").GetText(), "Name");
}

TEST_F(CustomizeTab, AFailedSaveWarnsAndKeepsTheHistory)
{
    Open(R"(slot("Flag", {}, plain))");
    int announced = 0;
    Get<IRideCustomizationChanged>().OnRideCustomizationChanged.Subscribe(nullptr, [&] { ++announced; });
    Click({"Hut button", "Flag panel"});
    Choose("Piece 2");

    files->SetReadOnly(true);
    Click({"ConfirmButton"});
    // The failure is logged and told to the user. The queue still counts as changed and nobody is
    // told of a new look, so the same button can try again.
    EXPECT_EQ(log.TakeErrors("cannot write"), 1);
    EXPECT_THAT(Get<ui::Text>("DescriptionText").GetText(), testing::HasSubstr("could not be saved"));
    EXPECT_TRUE(Queue().IsChanged());
    EXPECT_EQ(announced, 0);

    files->SetReadOnly(false);
    Click({"ConfirmButton"});
    EXPECT_EQ(*files->Read(PresetPath), Look());
    EXPECT_FALSE(Queue().IsChanged());
    EXPECT_EQ(announced, 1);
}

TEST_F(CustomizeTab, AnotherRideGetsFreshPagesAndNoRedoOfTheLast)
{
    Open(R"(paint("Door", "COLOR"), slot("Flag", {}, plain))");
    Click({"Hut button", "Flag panel"});
    Choose("Piece 2");
    // Leaves a redo behind that refers to a part of this ride. It must not survive the change to
    // another one.
    Click({"Undo"});

    Load(R"(return { Object "Other" { Ride { rideId = "other" }, RideCommandExecuter {} } })");
    rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>("Other"));
    Step(2);
    EXPECT_EQ(Shown<Transform>("Overview").ChildCount(), 1);
    EXPECT_EQ(Shown<Transform>("Group pages").ChildCount(), 1);
    EXPECT_FALSE(Queue().IsRedoable());
    // The first ride is still loaded, so its parts can be asked whether the old pages have let go
    // of them.
    EXPECT_FALSE(Get<ColorablePart>().OnColorChanged.HasListeners());
    EXPECT_FALSE(Get<CustomizationSlot>().OnPieceChanged.HasListeners());
}

TEST_F(CustomizeTab, TheGradientPickerReportsOneColourOrTwo)
{
    Load(R"(
        local pickers, ui = require "display.customize.pickers", require "kit.ui"
        local recent, strip = pickers.recentColors()
        local toggle = ui.switch {}
        return { ui.canvas { recent, ui.column "Gradient" { toggle,
            GradientColorPicker { gradientToggle = toggle, pickerPrefab = Template(pickers.color(recent, strip)) } } } })");
    auto& picker = Get<GradientColorPicker>();
    std::vector<ColorList> reported;
    picker.OnPickActionFinished.Subscribe(nullptr, [&](const ColorList& after, const ColorList& before) {
        reported = {after, before};
    });

    // Filling in the starting colours is not a pick and must not be reported as one.
    picker.SetupDefaultColors({Color::Red, Color::Blue});
    EXPECT_TRUE(reported.empty());
    // The pushed green is half transparent but is reported as opaque, since alpha is dropped.
    picker.FindAllInChildren<ColorPicker>()[1]->PushColor(Color::Green.WithAlpha(0.5f));
    EXPECT_THAT(reported, ElementsAre(ColorList{Color::Red, Color::Green}, ColorList{Color::Red, Color::Blue}));
    Get<ui::Toggle>().SetOn(false);
    EXPECT_THAT(reported, ElementsAre(ColorList{Color::Red}, ColorList{Color::Red, Color::Green}));
    // Switching the second colour on again starts it at white; the green from before is forgotten.
    Get<ui::Toggle>().SetOn(true);
    EXPECT_THAT(picker.SelectedColors(), ElementsAre(Color::Red, Color::White));
}

} // namespace
