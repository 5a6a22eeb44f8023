/*
 * Tests the operator's desk on real rides, with its buttons pressed through their pointer
 * listeners and no camera or screen involved. Console places a ride, turns the key and switches
 * the desk on; after that the tests read the desk's units, the ride elements they drive, or the
 * commands sent. Several tests go through many rides or settings and start the scene afresh for
 * each. The label tests measure the drawn text itself, and the timer test builds its own small
 * scene instead of a desk.
 */
#include "engine/lettering/Lettering.h"
#include "engine/lettering/WorldText.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "engine/serialization/ObjectGraph.h"
#include "foundation/localization/Localization.h"
#include "interface/console/BoolConsoleElements.h"
#include "interface/console/FloatConsoleElements.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/commands/WholeRideCommands.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/restraints/AbstractRestraintController.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <map>

using namespace engine;
using namespace VLM::Games::KLT::ControlConsole;

namespace {

/// A real ride, with the desk switched on.
struct Console : SceneTest {
    // The changes are Lua statements that run after the ride has been described and before it is
    // loaded, so they can alter `ride` in ways the desk then picks up. The key must be pressed
    // before On, because the desk does not start without it.
    void Enter(std::string_view ride, std::string_view changes = {})
    {
        Load(fmt::format("local root, ride = require('kit.rides').place('{}', {{}}) {} return root", ride, changes));
        Step(3);
        Press("Main controls/Key");
        Press("Main controls/On");
    }

    // Press and release happen in the same frame, followed by one step. A test that needs a button
    // held down calls the listener itself.
    void Press(std::string_view path)
    {
        Get<PointerListener>(path).OnPointerPress();
        Get<PointerListener>(path).OnPointerRelease();
        Step();
    }

    // Returns the element beside the first specification of this type; a ride with several of one
    // type gives no way to choose among them. It throws if there is none, so a wrong ride fails
    // with a message.
    rides::AbstractControlableRideElement& Element(rides::ElementType type)
    {
        for (const rides::RideElementGUISpecification* spec : FindAllLoaded<rides::RideElementGUISpecification>())
            if (spec->Type() == type)
                return *spec->FindComponent<rides::AbstractControlableRideElement>();
        throw std::runtime_error("the ride has no such element");
    }
};

} // namespace

TEST_F(Console, UnitsStandInTheOrderOfTheirTypesAndParkingHasNone)
{
    Enter("starfall");
    std::string row;
    // A unit with a lever is marked, which tells the two engines apart. Every name is followed by
    // a blank, hence the one at the end of the expected text.
    for (const Transform* unit : Get<Transform>("Console/Face/Elements").Children())
        row += unit->Name() + (unit->FindChild("Lever") ? "+lever " : " ");
    EXPECT_EQ(row, "Engine Engine+lever Brake Lift Restraints ");
}

TEST_F(Console, ALeverCountsOnlyWhileItsUnitIsOnAndADoubleClickResetsIt)
{
    // The extra setting belongs to the first control and gives its unit the Creep button used
    // below.
    Enter("tango", "ride.controls[1].specification.panelSpec = { SupportsBoardingButton = true }");
    auto& unit = Get<EngineConsoleFloatElement>("Elements/Engine");
    Get<DragBasedControl3D>("Engine/Knob").SetValue(3);
    EXPECT_EQ(unit.EngineValue(), 0);
    Press("Engine/On");
    // The lever was moved while the unit was off and takes effect as soon as it is on; the 3 comes
    // out as the upper end, 1.
    EXPECT_EQ(unit.EngineValue(), 1);

    Get<PointerListener>("Engine/Creep").OnPointerPress();
    EXPECT_EQ(unit.EngineValue(), 0.1f);
    Get<PointerListener>("Engine/Creep").OnPointerRelease();
    // One click leaves the value alone. The second follows a single frame later and makes it a
    // double click, which resets the lever to 0.
    Press("Engine/Knob");
    EXPECT_EQ(unit.EngineValue(), 1);
    Press("Engine/Knob");
    EXPECT_EQ(unit.EngineValue(), 0);

    Press("Main controls/Key");
    Press("Main controls/Key");
    Press("Main controls/On");
    // Turning the key off and on and starting the desk again does not bring back a unit that was
    // on before.
    EXPECT_FALSE(unit.IsOn());
}

TEST_F(Console, AHydraulicHoldsWhereItIsStoppedAndStopsByItselfAtItsEnd)
{
    Enter("dandelion");
    const auto& crown = Element(rides::ElementType::HUB);
    const Renderer& lamp = Get<Renderer>("Hydraulic/Up/Cap");
    // Taken before anything is pressed, as the material to compare a lit lamp with.
    const auto unlit = lamp.GetMaterial();
    // The restraints are closed first, and the hydraulic is used only once they report it.
    Press("Restraints/Close");
    ASSERT_TRUE(RunUntil([&] { return Get<rides::IRideSecurityManager>().IsClosed(); }));
    Press("Hydraulic/On");
    Press("Hydraulic/Up");
    ASSERT_TRUE(RunUntil([&] { return crown.CurrentRelativeValue() > 0.3f; }));
    // The same button starts and stops the movement. After the stop the crown must neither sink
    // nor drift on for 3 s, apart from the little it travels past 0.3 before the press.
    Press("Hydraulic/Up");
    RunFor(3);
    EXPECT_NEAR(crown.CurrentRelativeValue(), 0.3f, 0.02f);

    Press("Hydraulic/Up");
    ASSERT_TRUE(RunUntil([&] { return crown.CurrentRelativeValue() == 1; }, 20));
    // On arrival the lamp is still lit; it goes out by itself within the next 1.1 s, without
    // another press.
    EXPECT_NE(lamp.GetMaterial(), unlit);
    RunFor(1.1f);
    EXPECT_EQ(lamp.GetMaterial(), unlit);
    Press("Hydraulic/Off");
    EXPECT_FALSE(Get<HydraulicConsoleFloatElement>().IsOn());
}

TEST_F(Console, WhereStaffCloseTheRestraintsTheHornCallsThemAndTheCloseButtonIsOnlyItsLamp)
{
    Enter("starfall"); // Its attendants close the restraints and open them again.
    EXPECT_EQ(Get("Restraints/Close").FindComponent<PointerListener>(), nullptr);
    EXPECT_NE(Get("Restraints/Close").FindComponent<ControlElementGlow>(), nullptr);
    EXPECT_EQ(Get<Transform>("Elements/Restraints").FindChild("Open"), nullptr);

    std::vector<std::string> sent;
    // Writes down commands as short words, so both their kind and their order can be compared. The
    // horn's end flag is read from the data the command writes for serialization. A command of
    // another kind becomes "?" and fails the comparison.
    Get<rides::RideCommandExecuter>().OnExecutingCommand.Subscribe(
        nullptr, [&](const std::shared_ptr<rides::ICommand>& command) {
            graph::Object members;
            if (const auto* horn = dynamic_cast<const rides::HornCommand*>(command.get());
                horn && horn->GetObjectData(members))
                sent.push_back(*members.Get<bool>("end") ? "horn ends" : "horn");
            else
                sent.push_back(dynamic_cast<rides::ActivateSecurityAutomaticCommand*>(command.get()) ? "staff" : "?");
        });
    Get<PointerListener>("Restraints/Horn").OnPointerPress();
    Step();
    EXPECT_THAT(sent, testing::ElementsAre("horn"));
    Get<PointerListener>("Restraints/Horn").OnPointerRelease();
    Step();
    // Letting go sends the end of the horn first and then the call to the staff; pressing alone
    // calls nobody.
    EXPECT_THAT(sent, testing::ElementsAre("horn", "horn ends", "staff"));
    EXPECT_EQ(Get<rides::IRideSecurityManager>().AutomaticStatus(), rides::AutomaticStatus::Ride);
}

TEST_F(Console, ABrakeStaysOnWheneverItsElementUpdatesAndGoesOffWithTheDesk)
{
    // The elements update once per frame in the first round and in the physics step in the second.
    // The brake's request has to reach them in both cases.
    for (const char* inPhysicsStep : {"false", "true"}) {
        Restart();
        Enter("starfall",
              fmt::format("for _, c in ipairs(ride.controls) do c.element.inFixedUpdate = {} end", inPhysicsStep));
        // With this step about three physics updates fall into a wait of 0.3 s, so the request has
        // to hold between them.
        Time::SetPhysicsStep(0.1f);
        const auto& brake = Element(rides::ElementType::BRAKE);
        Press("Brake/On");
        RunFor(0.3f);
        EXPECT_EQ(brake.TargetRelativeValue(), 1);
        Press("Main controls/Stop");
        RunFor(0.3f);
        EXPECT_EQ(brake.TargetRelativeValue(), 0);
    }
}

TEST_F(Console, ItsLabelsFollowAChangeOfLanguage)
{
    Enter("tango");
    Localization::Instance().switchLanguage("German");
    EXPECT_EQ(Get<WorldText>("Brake/Label").Text(), "Bremse");
    // The expected text contains a soft hyphen, which belongs to the string even where no line
    // breaks at it. No step follows the switch, so the labels must change at once.
    EXPECT_EQ(Get<WorldText>("Running lights/Switch/Label").Text(), "Schrift\u00ADzug");
}

TEST_F(Console, ALongNameUnderALightSwitchTakesTwoLinesBetweenTheSwitchAndTheStripsEdge)
{
    // Each has a name with a blank that is too wide for one line.
    for (const auto& [ride, wordy] : {std::pair{"tango", "Back wall"}, {"grasshopper", "Jumping legs"}}) {
        SCOPED_TRACE(ride);
        Restart();
        Enter(ride);
        std::map<std::string, Bounds> labels; // in the switch's space
        float em = 0;
        for (const WorldText* label : Get("Running lights").FindAllInChildren<WorldText>()) {
            // Adding the local position is enough only while a label is neither turned nor scaled
            // against the switch.
            const Vector3 at = label->GetTransform().LocalPosition();
            labels[label->Text()] = {label->TextBounds().min + at, label->TextBounds().max + at};
            em = label->FontSize() / 10;
        }
        // Must come before the lookups below, since the map's index operator would add an empty
        // entry for a missing name.
        ASSERT_TRUE(labels.contains(wordy));
        // The ink of one line is less than an em high.
        EXPECT_GT(labels[wordy].Size().y, 1.25f * em) << wordy << " stands in one line";
        for (const auto& [text, bounds] : labels) {
            EXPECT_LT(bounds.max.y, -0.024f) << text << " reaches into the switch's socket";
            EXPECT_GT(bounds.min.y, -0.113f) << text << " hangs over the strip's edge";
        }
    }
}

TEST_F(Console, EveryNameUnderALightSwitchReadsNearlyAtFullSizeInEitherLanguage)
{
    for (const char* ride : {"dandelion", "firebird", "grasshopper", "hightide", "moonwheel", "overthrow", "skylark",
                             "snowrun", "somersault", "starfall", "sundial", "tango", "tumbler", "whirligig"}) {
        for (const char* language : {"English", "German"}) {
            SCOPED_TRACE(fmt::format("{} in {}", ride, language));
            Restart();
            Enter(ride);
            Localization::Instance().switchLanguage(language);
            const std::shared_ptr<Font> font = LoadAsset<Font>("fonts/Inter-Bold");
            for (const WorldText* label : Get("Running lights").FindAllInChildren<WorldText>()) {
                const float em = label->FontSize() / 10;
                const Vector3 ink = label->TextBounds().Size();
                if (ink.y > 1.25f * em)
                    continue; // two lines, which are larger than one would be
                // Sets the same text at the same font size with no width to fit into. The shown
                // label may be smaller, but must keep more than 80% of that height: a name 0.010
                // high may shrink to just above 0.008.
                const Vector3 natural =
                    Lettering(*font, label->Text(), {.size = em, .alignment = {0.5f, 0.5f}}).InkBounds().Size();
                EXPECT_GT(ink.y, 0.8f * natural.y) << label->Text() << " has shrunk";
            }
        }
    }
}

TEST_F(Console, TheTimerShowsTheRunningCountAsSoonAsItIsSwitchedOn)
{
    Load(R"(
        return {
            Object "Ride" { Ride {}, RotationRestraintController {} },
            Object "Park" { RestraintTimeTracker {} },
            Object "Timer" { active = false, ControlTimer { text = "Digits" },
                Object "Digits" { WorldText { font = "fonts/Inter-Bold", text = "--:--" } } },
        })");
    // Lets the scene run before the ride becomes active; this time must not show up in the count.
    // The steps of 0.05 s keep the long run below to 1310 frames.
    RunFor(6, 0.05f);
    rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
    Get<rides::AbstractRestraintController>().Close();
    RunFor(65.5f, 0.05f);

    Get("Timer").SetActive(true);
    Step();
    // 65.5 s after Close the display reads 64, so counting starts about a second after the call.
    // The display object was inactive all that time, so the count is kept elsewhere.
    EXPECT_EQ(Get<WorldText>("Digits").Text(), "01:04");
    RunFor(1, 0.05f);
    rides::ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
    Step();
    // Without an active ride the display keeps the last count and does not fall back to its
    // dashes.
    EXPECT_EQ(Get<WorldText>("Digits").Text(), "01:05");
}
