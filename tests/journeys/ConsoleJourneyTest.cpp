/*
 * Plays the operator's desk in the running game, with clicks and drags at screen positions, so a
 * button counts only if the player could hit it. The fixture starts the game on a ticket for one
 * ride, waits until its interface is there and holds the desk camera still. Paths on the desk are
 * turned into screen points through that camera. One test goes through a whole ride from the key
 * to the open restraints, the other uses the lights, which need no key.
 */
#include "effects/lights/RideLightsController.h"
#include "effects/lights/RideSpotlightColors.h"
#include "effects/runninglights/ISwitchableRunningLight.h"
#include "engine/lettering/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Search.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/security/IRideSecurityManager.h"
#include "support/Trips.h"

using namespace engine;

namespace {

struct ConsoleJourney : testing::Test {
    void SetUp() override
    {
        // A failure here also skips the test body, which would otherwise work with a ride that is
        // not there.
        ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
        ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
        // Screen points are worked out from the main camera, so it has to stand still at the desk
        // before anything is clicked.
        game.Hold("OperatorPanelCamera");
        game.Wait(0.5f);
    }

    Transform& OnDesk(std::string_view path)
    {
        Transform* found = ride->GetTransform().FindDescendant("Console")->FindChild("Face/" + std::string(path));
        return found ? *found : throw std::runtime_error("the desk has no " + std::string(path));
    }

    // The point is valid only for the camera's present place; work it out again after the camera
    // or the element has moved.
    Vector2 Place(std::string_view path)
    {
        const Vector3 point = Camera::Main()->WorldToScreen(OnDesk(path).Position());
        return {point.x, point.y};
    }

    void Press(std::string_view path) { game.ClickAt(Place(path)); }

    GameDriver game{{.scene = "Ticket/tango"}};
    Ref<rides::Ride> ride;
};

} // namespace

TEST_F(ConsoleJourney, TheDeskClosesRunsHaltsAndOpensTheRide)
{
    const auto& restraints = *ride->FindInChildren<rides::IRideSecurityManager>();
    const auto& turntable = *ride->FindInChildren<rides::AbstractControlableRideElement>();
    // The search takes the first element it finds, so this makes sure it is the main engine that
    // the lever drives.
    ASSERT_EQ(turntable.FindComponent<rides::IRideElementGUISpec>()->Type(), rides::ElementType::MAIN_ENGINE);

    Press("Main controls/On");
    Press("Elements/Restraints/Close");
    game.Wait(0.5f);
    EXPECT_FALSE(restraints.IsRideSecure()) << "the key is not turned";

    Press("Main controls/Key");
    Press("Main controls/On");
    Press("Elements/Restraints/Close");
    ASSERT_TRUE(game.WaitUntil([&] { return restraints.IsClosed(); }, 10));

    Press("Elements/Engine/On");
    // Taken once before the drag, since the knob moves with it. A pull of 100 pixels upwards sets
    // a target of 0.7.
    const Vector2 knob = Place("Elements/Engine/Knob");
    game.Drag(knob, knob + Vector2{0, 100});
    ASSERT_TRUE(game.WaitUntil([&] { return turntable.CurrentRelativeValue() > 0.69f; }, 15));
    EXPECT_NEAR(turntable.TargetRelativeValue(), 0.7f, 0.001f);
    EXPECT_NE(OnDesk("Timer").FindInChildren<WorldText>()->Text(), "00:00");

    Press("Main controls/Stop");
    game.Wait(0.5f);
    // Stopping switches the drive off at once, but the restraints must stay closed until the
    // turntable is at rest.
    EXPECT_TRUE(restraints.IsClosed()) << "the ride still turns";
    ASSERT_TRUE(game.WaitUntil([&] { return turntable.CurrentRelativeValue() == 0; }, 15));

    // The key stays turned after Stop, so On is enough to start the desk again.
    Press("Main controls/On");
    Press("Elements/Restraints/Open");
    EXPECT_TRUE(game.WaitUntil([&] { return restraints.IsOpened(); }, 10));
}

TEST_F(ConsoleJourney, TheLightButtonsWorkWithoutTheKeyAlsoAfterLeavingAndComingBack)
{
    ISpotlightsController& spotlights = *ride->FindInChildren<ISpotlightsController>();
    Press("Spotlights/magenta");
    EXPECT_EQ(spotlights.GetOnStates(), std::vector(2, true));
    EXPECT_EQ(spotlights.GetColors(), std::vector(2, Color::Magenta));
    Press("Spotlights/off");
    EXPECT_EQ(spotlights.GetOnStates(), std::vector(2, false));

    const ISwitchableRunningLight& bulbs = *ride->FindInChildren<ISwitchableRunningLight>();
    // The bulbs may start either way, so the test compares with this state: one press changes it,
    // the second brings it back.
    const bool before = bulbs.IsOn();
    Press("Running lights/Switch");
    EXPECT_NE(bulbs.IsOn(), before);

    game.Release("OperatorPanelCamera");
    // Gives the ride up and takes it again, with a second for each. The cast is needed because a
    // bare nullptr and a pointer would not share one type in the list.
    for (rides::Ride* operated : {static_cast<rides::Ride*>(nullptr), ride.Get()}) {
        rides::ActiveRideRegistrar::Instance().SetActiveRide(operated);
        game.Wait(1);
    }
    game.Hold("OperatorPanelCamera");
    game.Wait(0.5f);
    Press("Spotlights/magenta");
    EXPECT_EQ(spotlights.GetOnStates(), std::vector(2, true));
    Press("Running lights/Switch");
    EXPECT_EQ(bulbs.IsOn(), before);
}
