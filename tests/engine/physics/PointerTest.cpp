/*
 * Plays pointer input against colliders in front of a camera and compares the callbacks that a
 * listener heard. Point turns a place in the scene into input events and steps until they are used
 * up; Knob writes down its callbacks in order, and Heard hands over that record and empties it.
 */
#include "engine/input/Input.h"
#include "engine/physics/PointerListener.h"
#include "engine/render/Camera.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

struct Knob : Component, PointerListener {
    void OnPointerPress() override { heard += "press "; }
    void OnPointerDrag() override { heard += "drag "; }
    void OnPointerClick() override { heard += "click "; }
    void OnPointerRelease() override { heard += "release "; }

    std::string heard;
};

struct PointerOnColliders : SceneTest {
    PointerOnColliders()
    {
        Register<Knob>();
        // Area, a trigger, lies in front of Knob and may not catch the pointer. Cover is solid and
        // would, but starts inactive.
        Load(R"(return {
            Object "Eye" { Camera {} },
            Object "Area" { position = { 0, 0, 2 }, BoxCollider { isTrigger = true } },
            Object "Knob" { position = { 0, 0, 5 }, BoxCollider {}, Knob {} },
            Object "Cover" { position = { 0, 0, 3 }, active = false, BoxCollider {} } })");
    }

    /// Sets the primary button over a point of the scene, for one frame.
    void Point(Vector3 at, bool down)
    {
        const Vector3 pixel = Get<Camera>().WorldToScreen(at);
        Use<Input>().Post(MouseMoveEvent{{pixel.x, pixel.y}});
        // A button event is sent only on a change, so pointing twice with the button down is one
        // long press.
        if (down != Use<Input>().Button(PointerButton::Primary).held)
            Use<Input>().Post(MouseButtonEvent{.button = PointerButton::Primary, .down = down});
        // At least one frame runs, and more while events still wait in the queue.
        do
            Step();
        while (Use<Input>().HasWaitingEvents());
    }
    std::string Heard() { return std::exchange(Get<Knob>().heard, {}); }

    static constexpr Vector3 OnKnob{0, 0, 5};
    static constexpr Vector3 Beside{2, 0, 5};
};

TEST_F(PointerOnColliders, ThePressedColliderKeepsThePointerUntilItsRelease)
{
    Point(OnKnob, true);
    EXPECT_TRUE(Use<Input>().IsPressTaken());
    Point(OnKnob, false);
    EXPECT_EQ(Heard(), "press click release ");

    Point(OnKnob, true);
    Point(Beside, true);
    // Released beside the knob, the press ends without a click.
    Point(Beside, false);
    EXPECT_EQ(Heard(), "press drag release ");

    Point(OnKnob, true);
    // Switching the knob off ends its press at once; the later moves add nothing.
    Get("Knob").SetActive(false);
    Point(OnKnob, true);
    Point(OnKnob, false);
    EXPECT_EQ(Heard(), "press release ");
}

TEST_F(PointerOnColliders, APressElsewhereOrOnACoverReachesNobodyAndStaysFreeForTheCamera)
{
    Point(Beside, true);
    // Sliding onto the knob with the button held is no press on it.
    Point(OnKnob, true);
    EXPECT_FALSE(Use<Input>().IsPressTaken());
    Point(OnKnob, false);

    Get("Cover").SetActive(true);
    Point(OnKnob, true);
    EXPECT_FALSE(Use<Input>().IsPressTaken());
    Point(OnKnob, false);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerOnColliders, TheInterfaceComesFirst)
{
    struct Panel : System {
        // The panel takes the press before the colliders are asked, so Knob hears nothing.
        void OnInterfaceInput() override { Use<Input>().TakePress(); }
    };
    Use<Panel>();
    Point(OnKnob, true);
    Point(OnKnob, false);
    EXPECT_EQ(Heard(), "");
}

} // namespace
