/*
 * Plays small interfaces with simulated clicks, drags and keys and compares the events that the
 * controls raise, in order, with the expected list. Most tests build a canvas with show(), attach
 * listen() to events, act through `game` and then empty the record with takeHeard(), so each check
 * covers only what happened since the one before. Positions are in pixels of a 1280×720 canvas
 * with y pointing up.
 */
#include "engine/localization/Terms.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/LocalizedLabel.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControlsTest : public InterfaceTest {};

TEST_F(ControlsTest, AGroupSwitchesTheOldToggleOffBeforeTheNewOneReports)
{
    show(
        R"(ui.segments "Pace" { at = "Center", width = 300,
        { name = "A", text = "A", isOn = true }, { name = "B", text = "B" } })");
    ui::Toggle& a = get<ui::Toggle>("A");
    listen(a.OnValueChanged, "a");
    listen(get<ui::Toggle>("B").OnValueChanged, "b");

    game->Click("B");
    // B is on already and the group does not allow all toggles to be off, so the second click
    // changes and reports nothing.
    game->Click("B");
    EXPECT_THAT(takeHeard(), ElementsAre("a false", "b true"));

    a.SetOnSilently(true);
    // The silent call has already switched A on and B off, so this one finds nothing to change.
    a.SetOn(true);
    EXPECT_FALSE(get<ui::Toggle>("B").IsOn());
    EXPECT_THAT(takeHeard(), IsEmpty());

    // A copy belongs to the group, and a hidden toggle still does.
    a.SetOnSilently(false);
    ui::Toggle& copy = *Instantiate(a, a.GetTransform().Parent()).FindComponent<ui::Toggle>();
    copy.SetOn(true);
    copy.GetObject().SetActive(false);
    a.SetOn(true);
    EXPECT_FALSE(copy.IsOn());

    // Now a click may switch off the only active toggle, which leaves the group without one.
    a.Group()->SetAllowsAllOff(true);
    game->Click("A");
    EXPECT_EQ(a.Group()->ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyChanges)
{
    // The handle is 22 wide, so it travels from 11 to 211.
    show(R"(ui.slider "Speed" { at = "BottomLeft", width = 222, minValue = -10, maxValue = 10 },
            ui.slider "Steps" { at = "Center", height = 200, vertical = true,
                                direction = "TopToBottom", maxValue = 3, wholeNumbers = true })");
    ui::Slider& speed = get<ui::Slider>("Speed");
    listen(speed.OnValueChanged, "speed");
    listen(get<ui::Slider>("Steps").OnValueChanged, "steps");

    // The handle's travel of 200 covers 20 values, so 161 means (161 - 11) / 200 = 0.75 of the
    // range, which is -10 + 15 = 5.
    game->ClickAt({161, 5});
    EXPECT_EQ(get<ui::Rect>("Speed/Travel/Handle").ScreenPosition().x, 161);
    EXPECT_EQ(get<ui::Rect>("Speed/Track/Fill").Width(), 150);
    // The press is 7 to the right of the handle's middle and that distance is kept, so the handle
    // ends at 61 and the value near -5. Rounding may alter the digits, so only the sign is
    // compared. The second drag goes far beyond the end and reports the limit once.
    game->Drag({168, 22}, {68, 300}, 1);
    game->Drag({61, 22}, {900, 22}, 2);
    EXPECT_THAT(takeHeard(), ElementsAre("speed 5", testing::StartsWith("speed -"), "speed 10"));

    // 99 is clamped to 10, which is the value already, and NaN is ignored. Lowering the maximum
    // pulls the value down to 4, the only change that is reported.
    speed.SetValue(99);
    speed.SetValue(std::nanf(""));
    speed.SetMaxValue(4);
    speed.SetValueSilently(1);
    EXPECT_THAT(takeHeard(), ElementsAre("speed 4"));

    // The drag takes 40 steps, but whole numbers change only three times on the way down.
    game->Drag({640, 450}, {640, 200}, 40);
    EXPECT_THAT(takeHeard(), ElementsAre("steps 1", "steps 2", "steps 3"));
}

TEST_F(ControlsTest, AScrollViewTakesDragsFromItsButtonsAndStopsAtItsEnds)
{
    show(R"(ui.scroll "List" { size = 200, spacing = 0,
        ui.button "First" { height = 200, text = "" },
        ui.box "Gap" { height = 600 },
        ui.button "Last" { height = 200, text = "" } })");
    ui::ScrollView& view = get<ui::ScrollView>("List");
    listen(get<ui::Button>("First").OnClick, "click");
    // The content is 200 + 600 + 200 = 1000 high in a view of 200, so it can scroll by 800. The
    // normalized position is 1 at the top.
    const auto scrolled = [&] { return 800 * (1 - view.NormalizedPosition().y); };

    // A drag of 3 pixels still counts as a click, while one of 80 scrolls and takes the click away
    // from the button.
    game->DragBy("First", {0, 3});
    EXPECT_THAT(takeHeard(), ElementsAre("click"));
    game->DragBy("First", {0, 80});
    EXPECT_THAT(takeHeard(), IsEmpty());
    game->Wait(3);
    EXPECT_GT(scrolled(), 150) << "a fling coasts on";
    EXPECT_EQ(view.Velocity(), Vector2{});

    game->TurnWheel(100);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    game->Slide("Scrollbar", 0.25f);
    // A quarter of the way up from the bottom is 0.75 × 800 = 600 from the top.
    EXPECT_NEAR(scrolled(), 600, 0.1);
    EXPECT_FLOAT_EQ(get<ui::Scrollbar>("Scrollbar").HandleSize(), 0.2f);
    game->ScrollTo("Last");

    get<ui::Rect>("Gap").SetHeight(1600);
    view.SetVerticalPosition(0);
    // The view is 200 high around the screen's middle at 360, so its lower edge is at 260. Last
    // can rest there only if the new height is counted at once.
    EXPECT_NEAR(get<ui::Rect>("Last").ScreenBounds().y, 260, 0.01) << "it holds for content that has just grown";

    Destroy(FindObject("Gap"));
    Destroy(FindObject("Last"));
    game->Step(3);
    EXPECT_TRUE(game->CanReach("First"));
    // Only First is left, and at 200 it fills the view exactly, so there is nothing to scroll.
    EXPECT_FALSE(game->CanReach("Scrollbar"));
}

TEST_F(ControlsTest, ADropdownOpensOutOfItsMaskAndAwayFromTheScreensEdge)
{
    show(R"(ui.box { at = "Bottom", size = { 200, 50 }, Mask {},
        ui.dropdown "Size" { options = { "1", "2", "3", "4", "5", "6", "7", "8" }, value = 7 } })");
    ui::Dropdown& dropdown = get<ui::Dropdown>("Size");
    listen(dropdown.OnValueChanged, "size");

    game->Click("Size");
    // This option is chosen already, so the list closes without an event.
    game->Click("8");
    EXPECT_FALSE(dropdown.IsOpen());
    game->Click("Size");
    game->ScrollTo("1");
    game->Click("1");
    EXPECT_EQ(game->Read("Size"), "1");

    game->Click("Size");
    // A click outside the list closes it and leaves the value alone.
    game->ClickAt({5, 700});
    EXPECT_FALSE(dropdown.IsOpen());
    // 99 is clamped to the last option, 7, and reported. Replacing the options then brings the
    // value to 0 without an event.
    dropdown.SetValue(99);
    dropdown.SetOptions({"only"});
    EXPECT_THAT(takeHeard(), ElementsAre("size 0", "size 7"));
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWithinItsLimit)
{
    show(R"(ui.field "Name" { width = 300, characterLimit = 5, text = "ab" })");
    ui::TextField& field = get<ui::TextField>("Name");
    listen(field.OnEndEdit, "end");

    game->Click("Name");
    game->Press(Key::Left);
    // The caret stands between a and b. The line break is dropped, and ü, € and x fill the limit
    // of five, so y and z are refused.
    game->Type("ü\n€xyz");
    EXPECT_EQ(game->Read("Name"), "aü€xb");
    // Left and Backspace remove the euro sign, Home and Delete the a. The second Backspace finds
    // nothing before the caret, and Return ends the edit with "üxb".
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Backspace, Key::Return})
        game->Press(key);
    EXPECT_FALSE(Use<Input>().IsTyping());

    game->Click("Name");
    game->Type("?");
    // Escape drops the question mark, yet the end of the edit is reported with the old text.
    game->Press(Key::Escape);
    // The field is 300 wide around 640, so 491 is just inside its left edge and puts the caret
    // before the first letter. Hiding the field afterwards also ends and reports the edit.
    game->ClickAt({491, 360});
    game->Type(">");
    field.GetObject().SetActive(false);
    EXPECT_THAT(takeHeard(), ElementsAre("end üxb", "end üxb", "end >üxb"));
    EXPECT_FALSE(Use<Input>().IsTyping());
}

TEST_F(ControlsTest, TheCaretStaysInViewAndInsideATextThatAListenerCuts)
{
    show(R"(ui.field "Name" { width = 140 })");
    ui::TextField& field = get<ui::TextField>("Name");
    // The text is shortened while the change is being reported, so the caret has to move back with
    // it. Backspace then turns 30 letters into 29.
    field.OnValueChanged.Subscribe(nullptr, [&](const std::string& text) { field.SetText(text.substr(0, 30)); });

    game->Click("Name");
    game->Type(std::string(40, 'w'));
    game->Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), std::string(29, 'w'));
    EXPECT_TRUE(get<ui::Rect>("Viewport").ScreenBounds().Contains(get<ui::Rect>("Caret").ScreenBounds().Center()));
}

TEST_F(ControlsTest, ALabelFollowsTheLanguageAlsoAfterBeingHiddenAndMayMarkATermWithoutText)
{
    show(R"(ui.column { ui.label "Note" { term = "yes" }, ui.label "Marked" { term = "yes", markMissing = true } })");
    Use<ContentFiles>().Define("words/English/all.xml", R"(<strings><string name="yes">Yes</string></strings>)");
    Use<ContentFiles>().Define("words/German/all.xml", R"(<strings><string name="yes">Ja</string></strings>)");
    Use<Terms>().SetSource("words", "English");
    EXPECT_EQ(game->Read("Note"), "Yes");

    Object& note = *FindObject("Note");
    note.SetActive(false);
    Use<Terms>().SetLanguage("German");
    // The language changed while the label was hidden, so it must fetch its text again when it is
    // shown.
    note.SetActive(true);
    EXPECT_EQ(game->Read("Note"), "Ja");
    EXPECT_EQ(game->Read("Marked"), "Ja");
    get<ui::LocalizedLabel>("Note").SetTerm("unheard_of");
    // A term without text appears as itself, with an exclamation mark in front if the label marks
    // missing ones.
    EXPECT_EQ(game->Read("Note"), "unheard_of");
    get<ui::LocalizedLabel>("Marked").SetTerm("unheard_of");
    EXPECT_EQ(game->Read("Marked"), "!unheard_of");
}

TEST_F(ControlsTest, AControlTriggersItsAnimatorWhoseClipsMayDriveAnyField)
{
    show(R"(ui.button "Go" { at = "Center", text = "Go",
        ui.image "Lamp" { StateColors { hovered = "#00FF00", lit = "#FF0000" } }, Animator { graph = AnimationGraph {
        triggers = { "Normal", "Highlighted" }, start = "Rest",
        states = { Rest = {}, Big = AnimationClip { tracks = {
            Label = { ["Text.fontSize"] = 30 }, ["."] = { ["Button.marked"] = true } } } },
        transitions = { { to = "Big", when = "Highlighted" }, { to = "Rest", when = "Normal" } } } } })");
    const float width = get<ui::Rect>("Label").Width();

    // Pointing at the button raises Highlighted. The clip then drives the label's font size and,
    // through the path ".", a field of the button itself; the lamp turns red because lit outranks
    // hovered.
    game->PointAt("Go");
    game->Wait(1);
    EXPECT_NEAR(get<ui::Rect>("Label").Width(), 2 * width, 2);
    EXPECT_EQ(get<ui::Graphic>("Lamp").Tint(), Color::Red);

    game->MovePointer({0, 0});
    game->Wait(1);
    // Rest has no tracks, so the fields that Big drove must return to exactly what they were.
    EXPECT_EQ(get<ui::Rect>("Label").Width(), width);
    EXPECT_FALSE(get<ui::Button>("Go").IsLit());
}

} // namespace
