/*
 * Runs the restraint controllers through opening and closing and checks their state, their pose
 * and the events they raise. The tests build their objects from a text, let time pass and read
 * four state flags joined into one word. Single restraints come first; after them come the
 * controllers that act on others: the counting wrapper, the composite and the one bound to
 * boarding areas. The last test goes from the restraints to a ride element's value, which is held
 * while they are open.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "ride/RigTest.h"
#include "ride/restraints/MultipleIndependentRestraintsController.h"

namespace {

using namespace rides;
using engine::Quaternion;

class RestraintsTest : public RigTest {
protected:
    AbstractRestraintController& Restraint(std::string_view object) { return Get<AbstractRestraintController>(object); }

    // Joins the names of all flags that are set. They do not exclude each other, so the result can
    // be empty or hold several names, as in "OpenedOpening".
    std::string State(std::string_view object)
    {
        const auto& restraint = Restraint(object);
        return fmt::format("{}{}{}{}", restraint.IsOpened() ? "Opened" : "", restraint.IsClosed() ? "Closed" : "",
                           restraint.IsOpening() ? "Opening" : "", restraint.IsClosing() ? "Closing" : "");
    }

    void ListenTo(std::string_view object)
    {
        Listen(Restraint(object).MechanismOpened, "opened");
        Listen(Restraint(object).MechanismClosing, "closing");
    }
};

TEST_F(RestraintsTest, ABarStartsClosedOpensItselfAndAnnouncesEachChangeOnce)
{
    Load(R"(return { Object "Bar" { rotation = { 10, 0, 0 },
                                    RotationRestraintController { localEulersToAddOnClose = { 70, 0, 0 } } } })");
    ListenTo("Bar");
    // The closed pose is 10 + 70 = 80 degrees. The bar begins to open by itself, so after one step
    // it may already be up to 3 degrees off.
    Step();
    EXPECT_TRUE(NearRotation(Pose("Bar").Rotation(), Quaternion::Euler(80, 0, 0), 3));
    RunFor(0.75f);
    EXPECT_EQ(State("Bar"), "Opening");
    RunFor(0.55f);
    EXPECT_EQ(State("Bar"), "Opened");
    EXPECT_TRUE(NearRotation(Pose("Bar").Rotation(), Quaternion::Euler(10, 0, 0), 0.1f));

    Restraint("Bar").Close();
    RunFor(0.75f);
    EXPECT_EQ(State("Bar"), "Closing");
    RunFor(0.55f);
    EXPECT_EQ(State("Bar"), "Closed");
    EXPECT_TRUE(NearRotation(Pose("Bar").Rotation(), Quaternion::Euler(80, 0, 0), 0.1f));
    Restraint("Bar").Close();
    EXPECT_THAT(Heard(), ElementsAre("opened", "closing"));
}

TEST_F(RestraintsTest, ABarIsHeardWhenItIsToldToMoveUnlessItIsMutedOrClosedAlready)
{
    for (const bool useSound : {true, false}) {
        Restart();
        Start(fmt::format("Object 'Bar' {{ AudioSource {{}}, RotationRestraintController {{ useSound = {} }} }}",
                          useSound));
        auto& source = Get<engine::AudioSource>();
        // The clip lasts 8000 / 8000 = 1 s. Waiting 1.5 s lets the bar finish its move, and Stop
        // silences the source, so that IsPlaying tells of the next command alone.
        source.SetClip(engine::AudioClip::FromSamples("hiss", std::vector<float>(8000), 8000));
        std::vector<bool> played;
        for (const bool open : {false, false, true}) {
            RunFor(1.5f);
            source.Stop();
            open ? Restraint("Bar").Open() : Restraint("Bar").Close();
            played.push_back(source.IsPlaying());
        }
        EXPECT_THAT(played, ElementsAre(useSound, false, useSound));
    }
}

TEST_F(RestraintsTest, ABarReversesInMidFlightAndHaltsWhileItIsHidden)
{
    Start(R"(Object "Bar" { RotationRestraintController { durationRandomPercentage = 0,
                                                          localEulersToAddOnClose = { 70, 0, 0 } } })");
    // Time spent hidden does not count: 0.4 s and 0.1 s leave the bar half open, where 2 s more
    // would have opened it. Closing from there takes about half a second and not a full one, so
    // the bar is still closing after 0.4 s and closed after 0.6 s.
    RunFor(0.4f);
    Get("Bar").SetActive(false);
    RunFor(2);
    Get("Bar").SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(State("Bar"), "Opening");

    Restraint("Bar").Close();
    RunFor(0.4f);
    EXPECT_EQ(State("Bar"), "Closing");
    RunFor(0.2f);
    EXPECT_EQ(State("Bar"), "Closed");
}

TEST_F(RestraintsTest, ABarThatIsToldToCloseBeforeItHasMovedStaysClosed)
{
    Start(R"(Object "Bar" { RotationRestraintController { localEulersToAddOnClose = { 70, 0, 0 } } })");
    for (int round = 0; round < 2; ++round) {
        Restraint("Bar").Close();
        RunFor(2);
        EXPECT_EQ(State("Bar"), "Closed");
        EXPECT_TRUE(NearRotation(Pose("Bar").Rotation(), Quaternion::Euler(70, 0, 0), 0.1f));
        Restraint("Bar").Open();
    }
}

TEST_F(RestraintsTest, ASlidingRestraintTravelsTwiceItsVectorAndStaysOpening)
{
    // The pad stands at 1 and the vector is -0.2. Open lies at 1 + 0.2 = 1.2 and closed at 1 - 0.2
    // = 0.8, so the way between them is 0.4.
    Start(R"(Object "Seat" { Object "Pad" { position = { 0, 1, 0 } },
        PositionMovingRestraintController { mainRestraint = "Pad", relativeMovementToAddOnClose = { 0, -0.2, 0 } } })");
    RunFor(1.1f);
    EXPECT_EQ(State("Seat"), "OpenedOpening");
    EXPECT_TRUE(Near(Pose("Pad").Position(), {0, 1.2f, 0}));

    Restraint("Seat").Close();
    RunFor(1.1f);
    EXPECT_EQ(State("Seat"), "Closed");
    EXPECT_TRUE(Near(Pose("Pad").Position(), {0, 0.8f, 0}));
}

TEST_F(RestraintsTest, AnAnimatedRestraintFollowsItsAnimatorAndAnnouncesOpeningAtOnce)
{
    Start(R"(Object "Bare" { AnimationRestraintController {} },
        Object "Gate" { AnimationRestraintController { openOnStart = false }, Animator { graph = AnimationGraph {
            triggers = { "open", "close" }, start = "close", states = { open = {}, close = {} },
            transitions = { { from = "close", to = "open", when = "open", duration = 1 },
                            { from = "open", to = "close", when = "close", duration = 1 } } } } })");
    ListenTo("Gate");
    EXPECT_EQ(State("Bare"), "");
    EXPECT_EQ(State("Gate"), "Closed");

    Restraint("Gate").Open();
    // The event comes with the order, while the state stays at Opening until the animator's
    // transition of 1 s is over.
    EXPECT_THAT(Heard(), ElementsAre("opened"));
    for (int frame = 0; frame < 55; ++frame, Step())
        ASSERT_EQ(State("Gate"), "Opening") << frame;
    RunFor(0.2f);
    EXPECT_EQ(State("Gate"), "Opened");

    Restraint("Gate").Close();
    EXPECT_EQ(State("Gate"), "Closing");
    RunFor(1.2f);
    EXPECT_EQ(State("Gate"), "Closed");
    Restraint("Gate").Close();
    EXPECT_EQ(State("Gate"), "Closed") << "a second request must not unlock a running ride";
}

TEST_F(RestraintsTest, ACountingWrapperClosesAtTheSecondRequestSinceItLastOpened)
{
    Start(R"(Object "Count" { CountBasedRestraintController { securityMechanism = "Bar" },
                              Object "Bar" { DummyRestraintController {} } })");
    ListenTo("Count");
    auto& wrapper = Restraint("Count");
    wrapper.Close();
    // Opening the inner bar sets the count back, so the close before it no longer counts. Of the
    // three that follow, the first is held back, the second closes the bar and the third changes
    // nothing.
    Restraint("Bar").Open();
    wrapper.Close();
    EXPECT_EQ(State("Count"), "Opened");
    wrapper.Close();
    wrapper.Close();
    EXPECT_EQ(State("Count"), "Closed");
    EXPECT_THAT(Heard(), ElementsAre("opened", "closing"));
}

TEST_F(RestraintsTest, ACompositeAnnouncesWithItsLastMember)
{
    Start(R"(Object "None" { SecurityMechanismComposite {} },
        Object "All" { SecurityMechanismComposite { securityMechanisms = { "Quick", "Slow" } },
            Object "Quick" { RotationRestraintController {} },
            Object "Slow" { RotationRestraintController { duration = 3 } } })");
    ListenTo("All");
    // With no members, each question about all of them is answered yes, so the four flags are set
    // together.
    EXPECT_EQ(State("None"), "OpenedClosedOpeningClosing");
    RunFor(2);
    // Quick is open and Slow still on its way, so no flag holds for both. On the way back the
    // composite does report closing when Quick is already closed, and even when both are.
    EXPECT_EQ(State("All"), "");
    RunFor(2);
    EXPECT_THAT(Heard(), ElementsAre("opened"));

    Restraint("All").Close();
    RunFor(2);
    EXPECT_EQ(State("All"), "Closing");
    RunFor(2);
    EXPECT_EQ(State("All"), "ClosedClosing");
    EXPECT_THAT(Heard(), ElementsAre("closing"));
}

TEST_F(RestraintsTest, ClonedRestraintsJoinTheirCompositeOnceAndARemovedSourceIsIgnored)
{
    Start(R"(Object "All" { SecurityMechanismComposite { securityMechanisms = { "Seat" } },
        CloneToTransforms { onBake = false, source = "Seat", targets = { "A", "B" },
                            notifyAlsoAboutSource = true, removeSource = true },
        AssignClonedRestraintControllersToComposite { compositeController = ".", searchTag = "bar" },
        Object "Seat" { tag = "bar", DummyRestraintController {}, Object "Belt" { DummyRestraintController {} } },
        Object "A" {}, Object "B" {} })");
    // The source was in the list from the start and is also reported as one of the clones, yet it
    // is listed once: Seat, Seat_2 and Seat_3. Although it is removed, the composite must still
    // come to report closed.
    EXPECT_EQ(Get<SecurityMechanismComposite>().SecurityMechanisms().size(), 3u);
    Restraint("All").Close();
    EXPECT_TRUE(Restraint("All").IsClosed());
    EXPECT_EQ(State("Seat_3"), "Closed");
    EXPECT_EQ(State("Seat_3/Belt"), "Opened");
}

TEST_F(RestraintsTest, OnlyRestraintsInABoardingAreaOpen)
{
    Start(R"(Object "All" { BoxCollider { size = 2 },
        MultipleIndependentRestraintsController { areasWhereRestraintsCanBeUsed = { "." },
                                                  singleRestraintsControllers = { "Near", "Far" } },
        Object "Near" { DummyRestraintController {} },
        Object "Far" { position = { 5, 0, 0 }, DummyRestraintController {} } })");
    ListenTo("All");
    RunFor(0.3f);
    EXPECT_EQ(State("All"), "ClosedClosing");
    RunFor(0.3f);
    // Near lies in the box and opens; Far at 5 lies outside and stays closed, without keeping the
    // whole from counting as opened.
    EXPECT_EQ(State("Near") + State("Far") + State("All"), "OpenedClosedOpened");
    EXPECT_THAT(Heard(), ElementsAre("closing", "opened"));

    Pose("Far").SetPosition({0.5f, 0, 0});
    Step();
    Restraint("All").Open();
    EXPECT_EQ(State("All"), "OpenedOpening");
}

TEST_F(RestraintsTest, TheHoldWatchesItsOwnRideAndNeverAnother)
{
    const std::string hold = R"(SimpleFloatValueProvider { _inputValue = 1 },
        StaticValueIfRestraintsOpen { input = ".", staticValueWhenOpened = 0.25 })";
    Start("Object 'Other' { Ride {}, DummyRestraintController { isOpen = false } },"
          "Object 'Own' { Ride {}, DummyRestraintController {}, " +
          hold + " }, Object 'Bare' { Ride {}, " + hold + " }");
    EXPECT_EQ(Get<FloatValueDecorator>("Own").Value(), 0.25f);
    // This ride has no restraints and is held as if they were open; the closed one of another ride
    // must not release it.
    EXPECT_EQ(Get<FloatValueDecorator>("Bare").Value(), 0.25f);
    Restraint("Own").Close();
    EXPECT_EQ(Get<FloatValueDecorator>("Own").Value(), 1);
}

} // namespace
