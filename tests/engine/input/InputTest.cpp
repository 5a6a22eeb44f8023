/*
 * Feeds events to Input frame by frame and checks buttons, axes, touches and keystrokes. The frame
 * helper posts its events in order and then advances 0.1 seconds, so a test controls what falls
 * into one frame. Events too quick to be seen together are spread over the following frames, which
 * is why several tests call frame with no events. Mouse, fingers and wheel are all reported as
 * touches, and just one pointer drives the primary button.
 */
#include "engine/input/Input.h"

#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A round number that makes the expected distances easy to work out: 50 dots are half an inch.
constexpr float DotsPerInch = 100;

class InputTest : public SceneTest {
protected:
    InputTest()
    {
        input.SetDotsPerInch(DotsPerInch);
        // Two keys for one direction let a test release one while the other still holds. With 0.4
        // seconds to full and frames of 0.1, the axis moves by 0.25 a frame.
        input.Bind({.name = "Walk", .keys = {{Key::W}, {Key::Up}}, .negative = {{Key::S}}, .seconds = 0.4f});
    }

    void frame(std::initializer_list<InputEvent> events = {})
    {
        for (const InputEvent& event : events)
            input.Post(event);
        Step(1, 0.1f);
    }

    static InputEvent down(Key key) { return KeyEvent{key, true}; }
    static InputEvent up(Key key) { return KeyEvent{key, false}; }
    static InputEvent click(bool down) { return MouseButtonEvent{PointerButton::Primary, down}; }
    ButtonState primary() const { return input.Button(PointerButton::Primary); }

    Input& input = Use<Input>();
};

TEST_F(InputTest, ATapWithinOneFrameIsPressedThenReleased)
{
    // Press and release arrive together; the release is put off to the next frame, or a quick tap
    // would never show as held.
    frame({down(Key::F), up(Key::F)});
    EXPECT_TRUE(input.Button("Fog").pressed && input.Button("Fog").held && input.AnyPressed());
    frame();
    EXPECT_TRUE(input.Button("Fog").released && !input.Button("Fog").held && !input.AnyPressed());
    frame();
    EXPECT_FALSE(input.Button("Fog").Changed());
}

TEST_F(InputTest, ARepeatingKeyTypesAgainButIsPressedOnce)
{
    frame({down(Key::Backspace)});
    // A second down without an up between is the keyboard's repeat. It counts as a keystroke, in
    // its place between the two texts, but not as a new press.
    frame({TextEvent{"ä"}, down(Key::Backspace), TextEvent{"b"}});
    EXPECT_FALSE(input.Button(Key::Backspace).pressed);
    ASSERT_EQ(input.Keystrokes().size(), 3u);
    EXPECT_EQ(input.Keystrokes()[0].text, "ä");
    EXPECT_EQ(input.Keystrokes()[1].key, Key::Backspace);
    EXPECT_EQ(input.Keystrokes()[2].text, "b");
}

TEST_F(InputTest, AnAxisRampsToExactlyOneAndTurnsAtOnce)
{
    frame({down(Key::W), down(Key::Up)});
    EXPECT_FLOAT_EQ(input.Axis("Walk"), 0.25f);
    // Up still holds the input, so letting go of W is no change and the ramp goes on to 0.5.
    frame({up(Key::W)});
    EXPECT_FALSE(input.Button("Walk").Changed());
    // One frame more than the ramp needs, 0.75, 1 and 1 again, to show that it stops at exactly 1.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(input.Axis("Walk"), 1);
    // Turning drops the old value first: the result is -0.25, not 0.75. Release likewise goes
    // straight to 0.
    frame({up(Key::Up), down(Key::S)});
    EXPECT_FLOAT_EQ(input.Axis("Walk"), -0.25f);
    frame({up(Key::S)});
    EXPECT_EQ(input.Axis("Walk"), 0);
}

TEST_F(InputTest, AShiftChordHidesThePlainKeyButOtherKeysStillWork)
{
    // Digit1 with Shift works EngineActivation1 instead of Light1, while W, which has no chord
    // with Shift, still walks.
    frame({down(Key::LeftShift), down(Key::Digit1), down(Key::W)});
    EXPECT_TRUE(input.Button("EngineActivation1").pressed && input.Button("Walk").held);
    // The chord lasts until its main key is released. If it ended with Shift, the digit still held
    // down would switch on Light1.
    frame({up(Key::LeftShift)});
    EXPECT_TRUE(input.Button("EngineActivation1").held);
    EXPECT_FALSE(input.Button("Light1").held);
}

TEST_F(InputTest, AQuickControlChordIsSeenWholeAndWorksNoNamedInput)
{
    // All four events come in one frame. Control held with F blocks the plain F input, and no
    // named input takes its place.
    frame({down(Key::LeftControl), down(Key::F), up(Key::F), up(Key::LeftControl)});
    EXPECT_FALSE(input.Button("Fog").held);
    frame();
    // The releases are played back one after another: F goes first and Control is still down, so a
    // reader sees the whole chord.
    EXPECT_TRUE(input.Button(Key::F).released && input.Button(Key::LeftControl).held);
}

TEST_F(InputTest, AKeyThatEndsTypingDoesNotReachTheGame)
{
    input.SetTyping(true);
    frame({down(Key::F)});
    // F is still down when typing ends. Because it went down during typing it stays hidden from
    // named inputs until it is released, and that release is hidden too.
    input.SetTyping(false);
    frame();
    EXPECT_FALSE(input.Button("Fog").held);
    frame({up(Key::F)});
    EXPECT_FALSE(input.Button("Fog").released);
}

TEST_F(InputTest, ADragWithinOneFrameIsPlayedAsPressMoveAndReleaseOfAFirstTouch)
{
    // Played over three frames: press at 10, move to 60, release. The move to {0, 0} comes after
    // the release and must not alter where that happened.
    frame({MouseMoveEvent{{10, 20}}, click(true), MouseMoveEvent{{60, 20}}, click(false), MouseMoveEvent{{0, 0}}});
    EXPECT_TRUE(primary().pressed);
    EXPECT_EQ(input.PointerPosition(), (Vector2{10, 20}));
    // Like a finger that lands, the press begins with no movement, so the jump to {10, 20} is not
    // reported.
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    input.TakePress();

    frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].delta, (Vector2{50, 0}));
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 5); // Half an inch.
    EXPECT_TRUE(primary().held);

    frame();
    // A taken press stays taken through the frame of its release, so whoever sees the release
    // knows it is spoken for. The mark goes a frame later.
    EXPECT_TRUE(primary().released && input.IsPressTaken());
    EXPECT_EQ(input.PointerPosition(), (Vector2{60, 20}));
    frame();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.IsPressTaken());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer)
{
    frame({FingerEvent{7, {100, 100}, true}, FingerEvent{8, {300, 100}, true}});
    EXPECT_TRUE(primary().pressed);
    // Finger 8 moves first in the list, yet the pointer follows 7, which went down first.
    frame({FingerEvent{8, {320, 100}, true}, FingerEvent{7, {90, 100}, true}});
    EXPECT_EQ(input.PointerPosition(), (Vector2{90, 100}));
    frame({FingerEvent{7, {90, 100}, false}});
    EXPECT_TRUE(primary().released);
    // Finger 8 is still down but does not inherit the pointer; the position stays where 7 was
    // lifted.
    frame({FingerEvent{8, {340, 100}, true}});
    EXPECT_FALSE(primary().held);
    EXPECT_EQ(input.PointerPosition(), (Vector2{90, 100}));
}

TEST_F(InputTest, TheWheelPinchesOverTheViewOnlyAndPressesNothing)
{
    frame({WheelEvent{{0, 4}}});
    float spread = 0;
    // The pinch is played over several frames. The limit of 20 makes one that never ends fail the
    // test instead of hanging it.
    for (int i = 0; i < 20 && !input.Touches().empty(); ++i, frame()) {
        ASSERT_EQ(input.Touches().size(), 2u);
        spread += input.Touches()[1].delta.x - input.Touches()[0].delta.x;
        EXPECT_FALSE(primary().held);
    }
    EXPECT_TRUE(input.Touches().empty());
    // Each wheel step spreads the two touches by 0.025 inch: 4 * 0.025 * 100 = 10 dots.
    EXPECT_NEAR(spread, 4 * 0.025f * DotsPerInch, 0.01f);

    // Over the interface the wheel is left as plain scrolling, with its value readable and no
    // touches made.
    input.SetPointerOverInterface(true);
    frame({WheelEvent{{0, 1}}});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.Wheel().y, 1);
}

TEST_F(InputTest, AClickEndsTheWheelsPinch)
{
    // Enough steps to keep the pinch going when the click arrives; afterwards the one touch left
    // is that of the mouse button.
    frame({WheelEvent{{0, 40}}});
    frame({click(true)});
    frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_TRUE(primary().held);
}

TEST_F(InputTest, EveryInputOfTheGameHasKeysOfItsOwn)
{
    std::vector<std::string> names = {"Horizontal",    "Vertical",  "Jump",         "Brake",
                                      "Lift",          "LiftDown",  "Restraints",   "Loop",
                                      "Park",          "Horn",      "Microphone",   "MicrophoneWithEffects",
                                      "TmpZeroButton", "CamChange", "Escape",       "LightOnOff",
                                      "Strobe",        "Fog",       "Flamethrower", "OperatorPanelCamera"};
    for (const auto& [family, count] : {std::pair{"Engine", 6}, {"EngineActivation", 6}, {"Light", 9}, {"Jingle", 12}})
        for (int n = 1; n <= count; ++n)
            names.push_back(fmt::format("{}{}", family, n));

    // Starts with Shift alone, since an input on the bare key would fire with each Shift chord. A
    // key with Shift and the same key without it are different chords and may both be used.
    std::vector<KeyChord> taken = {{Key::LeftShift}};
    for (const std::string& name : names) {
        const InputBinding* binding = input.FindBinding(name);
        // Ends the test on a missing binding, because the loop below reads through the pointer.
        ASSERT_TRUE(binding && !binding->keys.empty()) << name;
        for (const auto& chords : {binding->keys, binding->negative})
            for (const KeyChord chord : chords) {
                EXPECT_THAT(taken, testing::Not(testing::Contains(chord))) << name;
                taken.push_back(chord);
            }
    }
}

TEST(KeyTest, UsbUsagesAndNamesAgree)
{
    // Takes the ends of the runs, where a table shifted by one would show: letters go from 0x04 to
    // 0x1d, and 0 follows 9. Usages without a key of their own here, 0x39 and 0xe7, must give
    // None.
    const std::pair<int, const char*> keys[] = {
        {0x04, "A"},   {0x1d, "Z"},      {0x27, "0"},  {0x31, "Backslash"},   {0x38, "Slash"},    {0x39, "None"},
        {0x45, "F12"}, {0x49, "Insert"}, {0x52, "Up"}, {0xe0, "LeftControl"}, {0xe6, "RightAlt"}, {0xe7, "None"}};
    for (const auto& [usage, name] : keys)
        EXPECT_EQ(KeyWithUsbUsage(usage), KeyNamed(name)) << name;
}

} // namespace
} // namespace engine
