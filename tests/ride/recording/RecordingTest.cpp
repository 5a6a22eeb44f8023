/*
 * Sends ride commands through the recorder, the program store and the automatic player, and
 * compares what arrives at the ride with what went in. The fixture builds one ride with a lever, a
 * switch and a bar, and logs the inputs that reach them as text with their times. A program is
 * recorded from an executer or put together by hand, stored in the recorded programs folder, then
 * loaded and given to the player. Some tests look at or damage the stored object graph between
 * those steps. The recorder outlives a restart of the world, so StartRide must follow a Restart to
 * connect it again.
 */
#include "effects/lights/LightCommands.h"
#include "engine/serialization/Nrbf.h"
#include "ride/RigTest.h"
#include "ride/commands/ValueCommands.h"
#include "ride/commands/WholeRideCommands.h"
#include "ride/recording/RideAutomaticPersistency.h"
#include "ride/recording/RideAutomaticPlayer.h"
#include "ride/recording/RideCommandRecorder.h"

namespace {

using namespace rides;
using namespace RideAutomaticPersistency;
using std::make_shared;
namespace graph = engine::graph;

const std::string Folder = "/user/savegame/recordedPrograms";
const std::string TestRide = "org.showman.ride.test";

class RecordingTest : public RigTest {
protected:
    RecordingTest()
    {
        EXPECT_TRUE(files->CreateFolder(Folder));
        StartRide();
    }

    /// Notes each input that reaches the ride, and when.
    void StartRide()
    {
        Start(R"(Object "Base" { Ride { rideId = "test" }, RideCommandExecuter {}, RideAutomaticPlayer {},
            RideSecurityManager {}, ConstrainedSecurityMechanism { securityMechanism = "Bar" },
            Object "Bar" { DummyRestraintController {} }, Object "Brake" { SimpleBoolValueProvider {} },
            Object "Motor" { RideElementGUISpecification { _id = "motor" }, SimpleFloatValueProvider {},
                             ActivatableElementValueDecorator { input = "." } } })");
        // The subscriptions outlive this method, so they hold a copy of this local function; a
        // reference to it would dangle as soon as the method returns.
        const auto note = [this](const std::string& what) {
            heard.push_back(what);
            times.push_back(engine::Time::Now());
        };
        Lever().InputValueChanged.Subscribe(&listener, [=](float value) { note(fmt::format("lever {}", value)); });
        Switch().InputValueChanged.Subscribe(&listener, [=](bool on) { note(fmt::format("brake {}", on)); });
        Get<ISwitchable>().OnChangedState.Subscribe(&listener, [=](bool on) { note(fmt::format("engine {}", on)); });
        Get<IRideSecurityManager>().MechanismClosing.Subscribe(&listener, [=] { note("closing"); });
        recorder.SetExecuterToRecord(Executer());
        // The list begins with the moment of the start, so it is one entry longer than the log,
        // and times[1] belongs to the first input.
        times = {engine::Time::Now()};
    }

    RideCommandExecuter& Executer() { return Get<RideCommandExecuter>(); }
    RideAutomaticPlayer& Player() { return Get<RideAutomaticPlayer>(); }

    std::shared_ptr<RideAutomaticProgram> LeverProgram(std::initializer_list<std::pair<float, float>> moves)
    {
        auto program = make_shared<RideAutomaticProgram>();
        for (const auto& [time, value] : moves)
            program->Add(time, make_shared<SetFloatValueCommand>(Lever(), value));
        return program;
    }

    // Stores the program and reads the file back as a bare graph, without the loader. The callback
    // says yes to whatever it is asked, so no class is refused here. The file "run" stays behind,
    // and tests go on to load or overwrite it.
    graph::Object StoredGraph(const ICommandTimeline& program)
    {
        EXPECT_TRUE(PersistUserProgram(program, "run"));
        return **engine::nrbf::Read(*files->Read(Folder + "/run"), [](const auto&) { return true; });
    }

    RideCommandRecorder recorder;
    std::vector<double> times;
};

// Returns a reference into the graph, so that a test can damage a stored value in place. The
// member must exist, because the search result is used unchecked; a value of another type makes
// std::get throw.
template <class T>
T& MemberOf(graph::Object& object, std::string_view name)
{
    return std::get<T>(std::ranges::find(object.members, name, &graph::Member::name)->value);
}

graph::Object& PairOf(graph::Object& program, int index)
{
    return std::get<graph::Object>(
        MemberOf<graph::Array>(MemberOf<graph::Object>(program, "timeline"), "KeyValuePairs").items.at(index));
}

TEST_F(RecordingTest, AStoredRecordingReplaysInANewGameInOrderWithEachIntervalRightToAFrame)
{
    recorder.StartRecording();
    Executer().Execute(make_shared<ActivateSecurityAutomaticCommand>(TestRide, AutomaticStatus::Ride));
    RunFor(0.5f);
    // These three run without a frame between them. The loader refuses a time that occurs twice,
    // so they must be stored under differing times and still replay in this order.
    Executer().Execute(make_shared<ActivateElementCommand>("motor", true));
    Executer().Execute(make_shared<SetFloatValueCommand>("motor", 0.75f));
    Executer().Execute(make_shared<SetBoolValueCommand>(Switch(), true));
    // The gaps grow from 7 to 140 frames, 7 * 210 = 1470 in all, and no two values are alike, so a
    // lost, swapped or shifted move shows up in the comparison.
    for (int move = 1; move <= 20; ++move) {
        Step(7 * move);
        Executer().Execute(make_shared<SetFloatValueCommand>(Lever(), 1.0f / static_cast<float>(move)));
    }
    recorder.EndRecording();
    ASSERT_TRUE(PersistUserProgram(*recorder.LastRecord(), "evening"));
    const auto recorded = Heard();
    const auto recordedTimes = times;
    // One closing, one engine, one brake and 21 lever entries: the 0.75 and the 20 moves.
    ASSERT_EQ(recorded.size(), 24u);

    Restart();
    StartRide();
    // A replayed command must not be announced by the executer: the word would join the log and
    // the comparison with the recording would fail.
    Listen(Executer().OnExecutingCommand, "announced");
    const auto program = LoadUserProgram("evening");
    ASSERT_TRUE(program) << program.Message();
    Player().SetCurrentProgram(*program);
    Player().StartAutomatic();
    RunFor(30);

    ASSERT_EQ(Heard(), recorded);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], recordedTimes[i] - recordedTimes[i - 1], FrameTime * 1.01) << i;
}

TEST_F(RecordingTest, TheRecorderHearsOneExecuterAndOnlyBetweenStartAndEnd)
{
    Listen(recorder.OnStartedRecording, "started");
    Listen(recorder.OnFinishedRecording, "finished");
    auto& other = Get("Bar").Add<RideCommandExecuter>();
    const auto horn = make_shared<HornCommand>(TestRide, false);
    recorder.SetExecuterToRecord(other);

    // Ending before a start finishes nothing. The second start below is ignored as well: it is not
    // announced and does not set the clock back, so the horn is kept at 1 s and not at 0.
    recorder.EndRecording();
    other.Execute(horn);
    recorder.StartRecording();
    RunFor(1);
    recorder.StartRecording();
    other.Execute(horn);
    Executer().Execute(horn);
    recorder.EndRecording();
    other.Execute(horn);

    EXPECT_THAT(Heard(), ElementsAre("started", "finished"));
    EXPECT_THAT(recorder.LastRecord()->Timeline(), ElementsAre(testing::Key(testing::FloatNear(1, 0.02f))));
}

TEST_F(RecordingTest, ThePlayerPlaysUntilItIsStoppedAndStopsOnlyItsLatestReplay)
{
    Player().StartAutomatic();
    EXPECT_FALSE(Player().IsPlaying());

    Player().SetCurrentProgram(LeverProgram({{1, 0.5f}}));
    Player().StartAutomatic();
    Player().SetCurrentProgram(LeverProgram({{0, 0.25f}, {2, 1}}));
    Player().StartAutomatic();
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    // Two replays are under way here and the second alone is stopped. The first still moves the
    // lever to 0.5 at 1 s, while the move to 1 at 2 s never comes.
    Player().StopAutomatic();
    EXPECT_FALSE(Player().IsPlaying());
    RunFor(3);
    EXPECT_THAT(Heard(), ElementsAre("lever 0.25", "lever 0.5"));

    Player().StartAutomatic();
    RunFor(3);
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(RecordingTest, TheFileNamesClassesAndMembersAsOtherReadersExpect)
{
    const auto program = LeverProgram({{0.5f, 0.25f}});
    program->Add(1, make_shared<HornCommand>(TestRide, true));
    program->Add(2, make_shared<ActivateSecurityAutomaticCommand>(TestRide, AutomaticStatus::Standstill));
    graph::Object root = StoredGraph(*program);
    const auto command = [&](int index) { return MemberOf<graph::Object>(PairOf(root, index), "value"); };
    const auto named = [](const char* name) { return testing::Field(&graph::Member::name, name); };

    EXPECT_EQ(root.type, (graph::ClassName{"VLM.Simulations.KLT.Control.Automatic.RideAutomaticProgram", "Showman"}));
    EXPECT_THAT(MemberOf<graph::Object>(root, "timeline").members,
                ElementsAre(named("Version"), named("Comparer"), named("HashSize"), named("KeyValuePairs")));
    EXPECT_EQ(MemberOf<float>(PairOf(root, 0), "key"), 0.5f);
    EXPECT_EQ(command(0), (graph::Object{{"VLM.Simulations.KLT.Commands.SetFloatValueCommand", "Showman"},
                                         {{"value", 0.25f}, {"valueProvider", "/Base/Motor"}}}));
    EXPECT_EQ(command(1), (graph::Object{{"VLM.Simulations.KLT.Commands.HornCommand", "Showman"},
                                         {{"duration", 0.0f}, {"rideId", TestRide}, {"end", true}}}));
    EXPECT_EQ(*graph::EnumeratorNumber(command(2).Find("type")), 2);
    EXPECT_EQ(StoredGraph(**LoadUserProgram("run")), root);
}

TEST_F(RecordingTest, ACommandWithoutATargetIsLeftOutAndOneOfAnUnlistedClassKeepsTheOldFile)
{
    const auto program = LeverProgram({{1, 1}});
    program->Add(2, make_shared<SetFloatValueCommand>("never run", 1));
    EXPECT_TRUE(PersistUserProgram(*program, "run"));
    EXPECT_EQ(log.TakeWarnings("at 2 s"), 1);

    // A class the store does not accept fails the whole program and leaves the file as it was: the
    // load still finds the one command of the first write.
    program->Add(3, make_shared<SetStrobeCommand>());
    EXPECT_FALSE(PersistUserProgram(*program, "run"));
    EXPECT_EQ((*LoadUserProgram("run"))->Timeline().size(), 1u);
}

TEST_F(RecordingTest, AFileThatIsNoSoundProgramIsRefused)
{
    using graph::Object;
    const Object sound = StoredGraph(*LeverProgram({{1, 1}, {2, 0}}));
    const auto commandOf = [](Object& root) -> Object& { return MemberOf<Object>(PairOf(root, 1), "value"); };
    // Each case pairs one damage with a text that the refusal must contain. The case that replaces
    // the root copies the command first, since it lives inside the object that is overwritten.
    const std::pair<std::function<void(Object&)>, const char*> cases[] = {
        {[&](Object& root) { commandOf(root).type = {"System.Diagnostics.Process"}; }, "not accepted"},
        {[&](Object& root) { root = Object(commandOf(root)); }, "no ride program"},
        {[&](Object& root) { MemberOf<std::string>(commandOf(root), "valueProvider") = "/Gone"; }, "/Gone"},
        {[&](Object& root) { commandOf(root).members[0].value = true; }, "\"value\""},
        {[&](Object& root) { PairOf(root, 1).members[1].value = {}; }, "something else"},
        {[&](Object& root) { MemberOf<float>(PairOf(root, 1), "key") = 1; }, "twice"},
        {[&](Object& root) { MemberOf<float>(PairOf(root, 1), "key") = std::nanf(""); }, "not finite"},
    };
    for (const auto& [damage, reason] : cases) {
        Object root = sound;
        damage(root);
        ASSERT_TRUE(files->Write(Folder + "/run", engine::nrbf::Write(root)));
        EXPECT_THAT(LoadUserProgram("run").Message(), testing::AllOf(HasSubstr(reason), HasSubstr(Folder)));
    }
}

TEST_F(RecordingTest, TheStoreStaysInsideItsFolder)
{
    const RideAutomaticProgram empty;
    ASSERT_TRUE(files->Write("/user/savegame/save", "precious"));
    // The name "../save" would lead to the file written above, which must survive all three calls.
    // Two dots inside a name, as in "a..b", are no step upwards and are accepted.
    for (const std::string_view name : {"", ".", "..", "../save", "/etc/x", "a\\b"}) {
        EXPECT_FALSE(PersistUserProgram(empty, name)) << name;
        EXPECT_FALSE(LoadUserProgram(name)) << name;
        EXPECT_FALSE(DeleteUserProgram(name)) << name;
    }
    EXPECT_EQ(*files->Read("/user/savegame/save"), "precious");

    EXPECT_TRUE(PersistUserProgram(empty, "a..b"));
    EXPECT_THAT(*AvailableUserPrograms(), ElementsAre(Folder + "/a..b"));
    EXPECT_THAT((*LoadUserProgram("a..b"))->Timeline(), IsEmpty());
    EXPECT_TRUE(DeleteUserProgram("a..b"));
    EXPECT_FALSE(DeleteUserProgram("a..b"));
}

using ProgramStoreTest = RigTest;

// Runs without the fixture above, so the folder has not been made.
TEST_F(ProgramStoreTest, AMissingFolderIsAnErrorAndIsNotCreated)
{
    EXPECT_FALSE(PersistUserProgram(RideAutomaticProgram(), "run"));
    EXPECT_FALSE(AvailableUserPrograms());
    EXPECT_FALSE(files->FolderExists(Folder));
}

} // namespace
