/*
 * Checks that ride commands find their targets, act on them, are announced and survive being
 * stored. The fixture builds one ride with inputs, restraints and a recording device, and a second
 * object that shares an id with the first motor. Commands mostly go through the executer, whose
 * announcement lands in the same `heard` list as the calls on the device, so the order of entries
 * shows what came first. Some tests call a command's own Execute() instead, which leaves the
 * announcement out.
 */
#include "effects/lights/LightCommands.h"
#include "engine/serialization/ObjectGraph.h"
#include "ride/RigTest.h"
#include "ride/commands/CommandSerializationHelper.h"
#include "ride/commands/IRideHorn.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/commands/ValueCommands.h"
#include "ride/commands/WholeRideCommands.h"

namespace {

using namespace rides;
using RideSpotlightColors::ColorName;

/// A ride's horn and lights, which tell what is asked of them.
struct Devices : engine::Component, IRideHorn, ISpotlightsController, ISpotlightsLightChange, ISpotlightsStrobo {
    // Each call becomes a text on `asked`, which the fixture passes on to `heard`; the device
    // keeps no record of its own.
    void PlayHorn() override { asked.Raise("horn"); }
    void EndHorn() override { asked.Raise("horn ends"); }
    void StartLightChange() override { asked.Raise("change"); }
    void StopLightChange() override { asked.Raise("change ends"); }
    void StartStrobo() override { asked.Raise("strobe"); }
    void StopStrobo() override { asked.Raise("strobe ends"); }
    const engine::Refs<engine::Light>& Spotlights() const override { return spotlights; }
    void SetColors(const std::vector<engine::Color>& list) override { colors = list; }
    // With `setSpots` false the list is dropped, so `on` fills only if a command hands a true flag
    // through.
    void SetOnState(const std::vector<bool>& list, bool setSpots) override { on = setSpots ? list : on; }
    std::vector<engine::Color>& GetColors() override { return colors; }
    std::vector<bool>& GetOnStates() override { return on; }

    engine::Event<std::string> asked;
    engine::Refs<engine::Light> spotlights;
    std::vector<engine::Color> colors;
    std::vector<bool> on;
};

class CommandsTest : public RigTest {
protected:
    CommandsTest()
    {
        // The type must be registered before the script below can name it.
        Register<Devices>();
        // "Motor" and "Twin" share the id "motor", and the order in the scene decides which is
        // first. "Brake" has an on/off input where the others have a number, and "Arm" is inactive
        // for the test of paths.
        Start(R"(Object "Base" { Ride { rideId = "test" }, RideCommandExecuter {}, RideSecurityManager {},
            ConstrainedSecurityMechanism { securityMechanism = "Bar" }, Object "Bar" { DummyRestraintController {} },
            Object "Motor" { RideElementGUISpecification { _id = "motor" }, SimpleFloatValueProvider {},
                             ActivatableElementValueDecorator { input = "." }, Object "Arm" { active = false } },
            Object "Brake" { RideElementGUISpecification { _id = "brake" }, SimpleBoolValueProvider {} },
            Object "Devices" { Devices {} } },
            Object "Twin" { RideElementGUISpecification { _id = "motor" }, SimpleFloatValueProvider {} })");
        Listen(Get<RideCommandExecuter>().OnExecutingCommand, "announced");
        Get<Devices>().asked.Subscribe(&listener, [this](const std::string& what) { heard.push_back(what); });
    }

    template <class Command, class... Args>
    void Execute(Args&&... args)
    {
        // The arguments go straight to the command's constructor, so a test can give an id, a
        // reference or a pointer, whichever the command takes.
        Get<RideCommandExecuter>().Execute(std::make_shared<Command>(std::forward<Args>(args)...));
    }
};

TEST_F(CommandsTest, ACommandReachesItsInputByReferenceOrByTheFirstElementOfItsIdAndIsThenAnnounced)
{
    auto& mainSwitch = Get<ActivatableElementValueDecorator>();
    Listen(Lever("Motor").InputValueChanged, "lever");
    Execute<SetFloatValueCommand>("motor", 1.5f);
    // The input changes before the announcement, so whoever hears of a command finds it carried
    // out.
    EXPECT_THAT(Heard(), ElementsAre("lever", "announced"));

    Execute<SetBoolValueCommand>("brake", true);
    Execute<ActivateElementCommand>("motor", true);
    // The lever was asked for 1.5, and with the switch on no more than 1 arrives.
    EXPECT_EQ(mainSwitch.Value(), 1);
    EXPECT_TRUE(Switch().InputValue());
    EXPECT_EQ(Lever("Twin").InputValue(), 0);

    // A reference settles the target without a search: "Twin" is reached here, though a search for
    // its id would stop at "Motor".
    Execute<ActivateElementCommand>(mainSwitch, false);
    Execute<SetFloatValueCommand>(&Lever("Twin"), 0.5f);
    EXPECT_FALSE(mainSwitch.IsTurnedOn());
    EXPECT_EQ(Lever("Twin").InputValue(), 0.5f);
}

TEST_F(CommandsTest, OnlyACommandThatFindsNoElementGoesUnannounced)
{
    Execute<SetFloatValueCommand>("wheel", 1.0f);
    EXPECT_EQ(log.TakeErrors("wheel"), 1);
    EXPECT_THAT(Heard(), IsEmpty());

    // These three change nothing and are announced all the same. "brake" exists but takes no
    // number, and the bare "test" reaches no horn; the horn test below uses the longer form of the
    // id.
    Execute<SetFloatValueCommand>("brake", 1.0f);
    Execute<HornCommand>("test", false);
    Execute<ActivateSecurityAutomaticCommand>("test", AutomaticStatus::Ride);
    EXPECT_THAT(Heard(), ElementsAre("announced", "announced", "announced"));
    EXPECT_FALSE(Switch().InputValue());
}

TEST_F(CommandsTest, ACommandWhoseInputIsGoneLooksItsIdUpAgainOrFails)
{
    SetFloatValueCommand byId("motor", 1), byReference(Lever("Motor"), 0.5f);
    // This first run binds the command to "Motor", so that the second has to notice that its input
    // is gone.
    byId.Execute();
    engine::DestroyNow(Get("Motor"));
    byId.Execute();
    byReference.Execute();
    // The command with an id has moved on to "Twin" and set 1. The one with a reference has no id
    // to look up, so it logs the one error and leaves the 1 alone, where 0.5 would betray it.
    EXPECT_EQ(Lever("Twin").InputValue(), 1);
    EXPECT_EQ(log.TakeErrors(), 1);
}

TEST_F(CommandsTest, TheHornButtonSoundsAndThenSecuresTheRide)
{
    const std::string id = "org.showman.ride.test";
    // The flag tells the end of the press: false sounds the horn, true silences it.
    Execute<HornCommand>(id, false);
    Execute<HornCommand>(id, true);
    Execute<ActivateSecurityAutomaticCommand>(id, AutomaticStatus::Ride);
    EXPECT_THAT(Heard(), ElementsAre("horn", "announced", "horn ends", "announced", "announced"));
    EXPECT_TRUE(Get<IRideSecurityManager>().IsRideSecure());
}

TEST_F(CommandsTest, LightCommandsActAlikeAfterBeingStored)
{
    // The copy starts from the default constructor and knows only what `members` carries, so a
    // field left out of either direction shows as a missing or wrong call. A failed ASSERT leaves
    // just this lambda, and the test goes on.
    const auto runRestored = []<class Command>(const Command& original) {
        engine::graph::Object members;
        Command restored;
        ASSERT_TRUE(original.GetObjectData(members));
        ASSERT_TRUE(restored.SetObjectData(members));
        restored.Execute();
    };
    auto& lights = Get<Devices>();
    for (const bool on : {true, false}) {
        runRestored(SetAutoLightCommand(lights, on));
        runRestored(SetStrobeCommand(lights, on));
    }
    runRestored(SetLightColorCommand(lights, {ColorName::BLUE, ColorName::RED}, true));

    // No "announced" appears, since the restored commands run without the executer.
    EXPECT_THAT(Heard(), ElementsAre("change", "strobe", "change ends", "strobe ends"));
    // BLUE is a light blue with half red and green, while RED is pure. Each colour also switches
    // its spotlight on, hence two states for two colours.
    EXPECT_THAT(lights.colors, ElementsAre(engine::Color{0.5f, 0.5f, 1}, engine::Color{1, 0, 0}));
    EXPECT_THAT(lights.on, ElementsAre(true, true));
}

TEST_F(CommandsTest, APathLeadsFromTheSceneRootAndFindsInactiveObjects)
{
    using namespace CommandSerializationHelper;
    EXPECT_EQ(GetObjectPath(Get("Arm")), "/Base/Motor/Arm");
    EXPECT_EQ(DeserializeObjectReference("/Base/Motor/Arm").ValueOr(nullptr), &Get("Arm"));
    // A path must begin with a slash and then a root object; names further down, a missing slash,
    // steps upwards and an empty path find nothing.
    for (const char* path : {"/Motor/Arm", "Base/Motor/Arm", "/Base/Brake/../Motor", ""})
        EXPECT_FALSE(DeserializeObjectReference(path)) << path;
}

} // namespace
