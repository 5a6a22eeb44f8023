/*
 * Runs ride programs on a small scripted rig in simulated time and compares their length, input
 * changes and end state with a table. A row of `Programs` becomes a Lua script in which each input
 * stands on an object of its own name. StartRig must come before the other helpers: it loads that
 * script and then subscribes to the inputs, whose names gather in `heard`. Run watches the
 * security manager, while Changes and Heard() read that list. The last test loads a scene of its
 * own and samples levers at fixed times instead.
 */
#include "ride/RigTest.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/elements/MotorRideElement.h"

namespace {

using namespace rides;

// The enumerators' names go into the Lua script through EnumName and are compared there with
// "Lever" and "Brake", so a renamed one must be renamed in the script too.
enum class Kind { Lever, Toggle, Brake };
using enum Kind;

struct Input {
    std::string field;
    Kind kind;
    /// How often a run changes it; 0 where chance decides.
    int changes;
};

struct Program {
    std::string name;
    /// The sums of the script's shortest and longest waits, with one poll each time that it waits for the rig.
    float shortest, longest;
    bool parks;
    std::vector<Input> inputs;
    // Lua text put as it stands behind an entry that ends in a comma, so it must not begin with
    // one.
    std::string furtherFields = {};
};

// The path names the child object that input() adds to the ride under that field name, so this
// text fits only a row with an eccentricCamInput.
const std::string Cam = "eccentricCamElement = 'eccentricCamInput'";

// clang-format off
const Program Programs[] = {
    {"AW", 158, 205, true, {{"armEngineInput", Lever, 6}, {"gondolaEngineInput", Lever, 9},
                            {"podiumInput", Toggle, 2}, {"breakInput", Brake, 1}}},
    {"BD", 71, 84, false, {{"mainEngineInput", Lever, 14}, {"gondolaEngineInput", Lever, 14},
                           {"brakeInput", Brake, 3}}},
    {"CS", 66, 73, true, {{"armEngineInput", Lever, 22}, {"podiumInput", Toggle, 2}, {"breakInput", Brake, 3}}},
    {"DK", 72, 86, false, {{"mainEngineInput", Lever, 15}, {"crossEngineInput", Lever, 4},
                           {"eccentricEngineInput", Lever, 14}, {"eccentricCamInput", Toggle, 2},
                           {"breakInput", Brake, 3}}, Cam},
    {"FB", 100, 110, true, {{"armEngineInput", Lever, 6}, {"gondolaEngineInput", Lever, 17}}},
    {"FF", 68, 79, false, {{"mainEngineInput", Lever, 15}, {"eccentricEngineInput", Lever, 14},
                           {"eccentricCamInput", Toggle, 2}, {"breakElement", Brake, 2}}, Cam},
    {"FL", 112, 136, true, {{"armEngineInput", Lever, 4}, {"crossEngineInput", Lever, 7}, {"podiumInput", Toggle, 2},
                            {"loopControllerInput", Toggle, 2}, {"breakInput", Brake, 5}}},
    {"HI", 105, 117, true, {{"armEngineInput", Lever, 15}, {"platteEngineInput", Lever, 19}, {"breakInput", Brake, 3}}},
    {"RO", 111, 136, true, {{"leftArmInput", Lever, 12}, {"rightArmInput", Lever, 0}, {"podiumInput", Toggle, 2},
                            {"brakeInput", Brake, 8}}},
    {"SK", 60, 89, true, {{"plateEngineInput", Lever, 12}, {"gondolaEngineInput", Lever, 10},
                          {"breakInput", Brake, 11}}},
    {"WF", 129, 142, false, {{"mainEngineInput", Lever, 17}, {"Hub", Lever, 14}, {"eccentricCamInput", Lever, 3}}},
};
// clang-format on

const Program& Named(std::string_view name)
{
    // The name must stand in the table, since the found position is dereferenced directly.
    return *std::ranges::find(Programs, name, &Program::name);
}

class RideProgramsTest : public RigTest {
protected:
    /// One quick element for each input, on an object named after it. The guard opens only while all but the brakes
    /// are at rest.
    void StartRig(const Program& program, std::uint64_t seed = 1)
    {
        // The program starts with empty `activatables`; each input() call then sets one of its
        // fields and appends a switch, before the scene is returned and loaded. Every input but a
        // brake also gets a parking decorator in front of its element and a constraint in
        // `moving`, which guards the restraints.
        std::string lua = "local program = " + program.name + "RideAutomatic { activatables = {}, " +
                          (program.parks ? "parkingCoordinator = '.', " : "") + program.furtherFields + R"( }
            local moving = RideConstraintCompositeOR { listOfConstraints = {} }
            local ride = Object "Ride" { Ride {}, RideSecurityManager {}, ParkingCoordinator {}, moving, program,
                ConstrainedSecurityMechanism { securityMechanism = "Bar", openingConstraint = moving },
                Object "Bar" { DummyRestraintController {} } }
            local function input(field, kind)
                local head = kind == "Lever" and SimpleFloatValueProvider { minValue = -1 } or SimpleBoolValueProvider {}
                local switch = ActivatableElementValueDecorator { input = head }
                local element = DummyControlableRideElement { valueProvider = switch, timeStretch = 0.2 }
                local object = ride:add(Object(field) { head, switch, element, CalculateActualRotationSpeed { axis = "y" } })
                program[field] = head
                table.insert(program.activatables, switch)
                if kind ~= "Brake" then
                    element.valueProvider = object:add(PushValuesToZeroOnParking { input = switch })
                    table.insert(moving.listOfConstraints,
                                 object:add(RideElementNotStandbyConstraint { rideElement = element }))
                end
            end
        )";
        for (const Input& input : program.inputs)
            lua += fmt::format("input('{}', '{}')\n", input.field, engine::EnumName(input.kind));
        Restart(seed);
        Load(lua + "return { ride }");
        Step();

        // Listening starts after the first step, so what the inputs do while the rig loads does
        // not count.
        heard.clear();
        for (const Input& input : program.inputs) {
            if (input.kind == Kind::Lever)
                Listen(Lever(input.field).InputValueChanged, input.field);
            else
                Listen(Switch(input.field).InputValueChanged, input.field);
        }
    }

    AbstractRideAutomatic& Automatic() { return Get<AbstractRideAutomatic>(); }
    bool IsOpen() { return Get<RideSecurityManager>().IsOpened(); }
    int Changes(const std::string& field) { return static_cast<int>(std::ranges::count(heard, field)); }

    /// Runs the program, and gives the seconds until the restraints open.
    double Run()
    {
        const double begin = engine::Time::Now();
        Automatic().StartAutomatic();
        const auto& manager = Get<RideSecurityManager>();
        // The limit of 400 lies well beyond the longest row, 205. If it is reached, the
        // expectation fails, yet Run still returns the time spent.
        EXPECT_TRUE(RunUntil([&] { return manager.IsOpened(); }, 400));
        return engine::Time::Now() - begin;
    }
};

TEST_F(RideProgramsTest, EveryProgramSecuresItsRideRunsItsScriptAndEndsAtRestWithOpenRestraints)
{
    for (const Program& program : Programs) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{} with seed {}", program.name, seed));
            StartRig(program, seed);
            const double seconds = Run();
            // Run ends at the first moment the manager counts as open, so this bound also shows
            // that the restraints were shut at the start: a ride left open would give about 0
            // seconds.
            EXPECT_GE(seconds, program.shortest);
            EXPECT_LE(seconds, program.longest + 1) << "each wait may run a frame over";

            // The listeners stay on, so a change that comes after the opening spoils the counts as
            // well.
            RunFor(10);
            for (const Input& input : program.inputs)
                EXPECT_TRUE(input.changes == 0 || Changes(input.field) == input.changes)
                    << input.field << " changed " << Changes(input.field) << " times";
            EXPECT_TRUE(Get<RideSecurityManager>().RideIsSecureForSeating());
            EXPECT_TRUE(Automatic().IsAutomaticActive());
        }
    }
}

TEST_F(RideProgramsTest, StoppingZeroesOnlyWhatTheEndProgramNamesAndAsksOnceToOpen)
{
    // Each list is in the order in which the inputs must change. A program without an entry must
    // change none.
    const std::map<std::string, std::vector<std::string>> zeroed = {
        {"BD", {"mainEngineInput", "gondolaEngineInput"}},
        {"DK", {"eccentricCamInput", "mainEngineInput", "eccentricEngineInput"}},
        {"FF", {"eccentricCamInput", "mainEngineInput", "eccentricEngineInput"}},
        {"RO", {"rightArmInput", "leftArmInput"}},
        {"WF", {"mainEngineInput", "Hub", "eccentricCamInput"}},
    };
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        StartRig(program);
        // Stopping a program that has not been started must still open a secured ride.
        Get<RideSecurityManager>().ForceRideSecure();
        Automatic().StopAutomatic();
        EXPECT_TRUE(IsOpen());

        Automatic().StartAutomatic();
        // 55 seconds lie below the shortest row, SK with 60, so each script is still under way
        // when it is stopped.
        RunFor(55);
        heard.clear();
        Automatic().StopAutomatic();
        RunFor(30);
        EXPECT_FALSE(Automatic().IsAutomaticActive());
        EXPECT_EQ(Heard(), zeroed.contains(program.name) ? zeroed.at(program.name) : std::vector<std::string>());
        // A request to open that comes while an element is off rest meets the closed guard. That
        // the others are still shut 30 seconds later shows that it is not repeated.
        EXPECT_EQ(IsOpen(), program.name == "FF") << "only FF waits until all that it has moved is at rest";
    }
}

TEST_F(RideProgramsTest, AProgramCanBeLeftAsItStandsOrBegunAgain)
{
    StartRig(Named("BD"));
    Automatic().StartAutomatic();
    RunFor(45);
    Automatic().LeaveAutomaticProgram();
    heard.clear();
    RunFor(60);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_GE(Get<AbstractControlableRideElement>("mainEngineInput").CurrentRelativeValue(), 0.8f);

    Automatic().StartAutomatic();
    RunFor(30);
    // Run starts the program again 30 seconds into its script. Had it merely gone on, it would end
    // after 41 to 54 seconds; at least 71 proves a fresh beginning.
    EXPECT_GE(Run(), Named("BD").shortest);
}

TEST_F(RideProgramsTest, TheSwingIsPumpedForAsLongAsItRunsOnButNoLongerThanSixSeconds)
{
    StartRig(Named("CS"));
    auto& motor = Get("armEngineInput").Add<MotorRideElement>();
    // The value is set once and then left, so that the swing seems to run on each time the program
    // looks.
    motor.OverrideCurrentRelativeValue(0.1f);
    // Ten forward halves each wait out their ten polls of half a second.
    const double seconds = Run();
    // 10 halves of 10 polls of 0.5 seconds add 50: at least 66 + 50 = 116 seconds, and at most 73
    // + 53 = 126, with three to spare.
    EXPECT_GE(seconds, Named("CS").shortest + 50);
    EXPECT_LE(seconds, Named("CS").longest + 53);
}

TEST_F(RideProgramsTest, TheDecorLoopsRepeatForEver)
{
    Start(R"(Object "Booster" { SimpleFloatValueProvider { minValue = -1 },
                                BMRideAutomatic_KLT4Platz { armEngineInput = "." } },
        Object "Swing" { SimpleFloatValueProvider {}, DebugRideConstraint {},
                         FLRideAutomatic_KLT4Platz { armEngineInput = ".", loop = "." } })");
    // The seconds must rise, as time only runs forward. A round lasts 70 seconds, so the sample at
    // 75 lies 5 seconds into the next one, still ahead of that round's first sample at 85.
    const struct {
        float second, booster, swing;
        bool loops;
    } samples[] = {{15, 0.5f, 0.5f, false}, {23, 1, 1, false},  {30, 1, 1, true},
                   {42, -1, 1, false},      {60, -1, 0, false}, {75, 0.1f, 0, false}};
    for (const float round : {0.0f, 70.0f, 140.0f}) {
        for (const auto& sample : samples) {
            // Running up to an absolute time keeps frame overruns from adding up. From 93, the
            // second round's sample at 30 needs 70 + 30 - 93 = 7 seconds.
            RunFor(round + sample.second - static_cast<float>(engine::Time::Now()));
            EXPECT_EQ(std::tuple(Lever("Booster").Value(), Lever("Swing").Value(), Get<DebugRideConstraint>().value),
                      std::tuple(sample.booster, sample.swing, sample.loops))
                << round + sample.second;
        }
    }
}

} // namespace
