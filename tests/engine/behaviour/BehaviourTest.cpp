/*
 * Builds behaviour trees from Lua text, ticks them and compares the order in which tasks start and
 * end with an expected string. Probe tasks append to one shared trace, and the fixture reads and
 * empties it after each tick, so a bar in the string marks where a tick ended. Loading a tree
 * replaces the one before it. The last test drives a navigation agent and checks where it goes
 * instead.
 */
#include "engine/behaviour/BehaviourRunner.h"

#include "engine/behaviour/NavMovementTask.h"
#include "engine/navigation/NavAgent.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Trace {
    std::string steps;
};

/// Notes its start as "a(" and its end as ")a", and finishes with `result` in its last tick.
struct Probe : Task {
    static void Describe(Fields<Probe>& fields)
    {
        fields.Required("id", &Probe::id);
        fields.Optional("ticks", &Probe::ticks);
        fields.Optional("result", &Probe::result);
        fields.Optional("action", &Probe::action);
    }

    void OnSetUp() override { ++setUps; }
    void OnStart() override
    {
        // A task is set up once, while restarts and repeats start it again.
        EXPECT_EQ(setUps, 1);
        Use<Trace>().steps += id + "(";
        ticksLeft = ticks;
    }
    TaskStatus OnUpdate() override
    {
        if (action == "hide")
            Owner().SetActive(false);
        else if (action == "destroy")
            DestroyNow(Owner());
        else if (action == "restart")
            Owner().FindComponent<BehaviourRunner>()->Restart();
        // This still runs after the action has destroyed the owner, so the task must stay alive
        // until its tick returns.
        return --ticksLeft > 0 ? TaskStatus::Running : SuccessIf(result);
    }
    void OnEnd() override { Use<Trace>().steps += ")" + id + " "; }

    std::string id;
    std::string action;
    int ticks = 1;
    bool result = true;
    int ticksLeft = 0;
    int setUps = 0;
};

struct WalkTo : NavMovementTask {
    static void Describe(Fields<WalkTo>& fields)
    {
        fields.Inherit<NavMovementTask>();
        fields.Required("target", &WalkTo::target);
    }

    TaskStatus OnUpdate() override
    {
        // Set again each tick, so the agent follows a target that moves. The variable must hold an
        // object by the first tick.
        SetDestination(target.Get()->Position());
        return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
    }

    TransformVariable target;
};

class BehaviourTest : public SceneTest {
protected:
    BehaviourTest() { Register<Probe, WalkTo>(); }

    // The tree declares awake as true and pace as 3, while errand and goal have no value until
    // something sets them.
    static std::string SceneWith(const std::string& root)
    {
        return R"(local function yes(id, ticks) return Probe { id = id, ticks = ticks } end
                  local function no(id, ticks) return Probe { id = id, ticks = ticks, result = false } end
                  return { Object "Owner" { BehaviourRunner { tree = {
                      variables = { awake = { "Bool", true }, errand = "Text", goal = "Object", pace = { "Float", 3 } },
                      root = )" +
               root + " } } } }";
    }

    BehaviourRunner& LoadTree(const std::string& root)
    {
        // The last Owner may have been hidden by its own task, so inactive objects are searched
        // too. Destroying it makes running probes write their end, which TakeSteps below throws
        // away.
        DestroyNow(FindObject("Owner", Include::Inactive));
        Load(SceneWith(root));
        TakeSteps();
        return Get<BehaviourRunner>();
    }

    static std::string TakeSteps() { return std::exchange(Use<Trace>().steps, {}); }

    /// The steps of so many ticks, each followed by a bar.
    std::string StepsOf(int ticks)
    {
        std::string steps;
        for (int tick = 0; tick < ticks; ++tick) {
            // The Timeout and Wait cases count on ticks of a tenth of a second.
            Step(1, 0.1f);
            steps += TakeSteps() + "|";
        }
        return steps;
    }
};

TEST_F(BehaviourTest, CompositesArrangeTheirChildrenAndChainInstantOnesWithinATick)
{
    // An instant child lets the next one start in the same tick, while Repeat begins its next
    // round a tick later. Race ends with the first child that finishes and then aborts the others,
    // hence )b before )a. Timeout and Wait begin at 0 in the first tick and stand at 0.2 in the
    // third, past 0.15 and past whatever Wait picks between 0.11 and 0.19. In the last case awake
    // is cleared after Until has looked at it, so a runs in the second tick.
    const std::pair<std::string, std::string> cases[] = {
        {"Sequence { yes 'a', yes('b', 2), no 'c', yes 'd' }", "a()a b(|)b c()c ||"},
        {"Selector { no 'a', yes('b', 2), yes 'c' }", "a()a b(|)b ||"},
        {"Selector { Race { yes('a', 9), no('b', 2) }, yes 'c' }", "a(b(|)b )a c()c ||"},
        {"Repeat { yes 'a', no 'b', yes 'c' }", "a()a b()b |a()a b()b |a()a b()b |"},
        {"Sequence { Try { no 'a' }, Not { no 'b' }, Not { yes 'c' }, yes 'd' }", "a()a b()b c()c |||"},
        {"Selector { Timeout { seconds = 0.15, yes('a', 9) }, yes 'b' }", "a(||)a b()b |"},
        {"Sequence { Wait { seconds = 0.11, upTo = 0.19 }, yes 'a' }", "||a()a |"},
        {"Race { Until { Not { IsTrue { variable = '$awake' } }, yes 'a' }, "
         "Sequence { SetBool { variable = '$awake' }, Wait {} } }",
         "|a()a ||"}};
    for (const auto& [root, steps] : cases) {
        LoadTree(root);
        EXPECT_EQ(StepsOf(3), steps) << root;
    }
}

TEST_F(BehaviourTest, AGuardAbortsItsBranchAndTheTasksEndStepRuns)
{
    BehaviourRunner& runner = LoadTree(
        "Repeat { Selector { Guard { condition = IsTrue { variable = '$awake' }, yes 'a', yes('b', 99) }, yes 'z' } }");
    EXPECT_EQ(StepsOf(2), "a()a b(||");
    *runner.FindVariable<bool>("awake") = false;
    // The guard is checked again while b runs, and b writes its end before z starts.
    EXPECT_EQ(StepsOf(1), ")b z()z |");
    *runner.FindVariable<bool>("awake") = true;
    EXPECT_EQ(StepsOf(1), "a()a b(|");
}

TEST_F(BehaviourTest, ATaskMayHideDestroyOrRestartItsOwnOwner)
{
    // In no case does b start, since the tree stops with the task that acted. With 9 ticks that
    // task is still running, so w and a are ended in the order of the tree. A restarted tree
    // begins in the next tick, not within the current one.
    const std::pair<std::string, std::string> cases[] = {{"'hide'", "w(a()a )w ||"},
                                                         {"'hide', ticks = 9", "w(a()w )a ||"},
                                                         {"'destroy'", "w(a()a )w ||"},
                                                         {"'restart'", "w(a()a )w |w(a()a )w |"}};
    for (const auto& [action, steps] : cases) {
        LoadTree("Race { yes('w', 9), Repeat { Probe { id = 'a', action = " + action + " }, yes 'b' } }");
        EXPECT_EQ(StepsOf(2), steps) << action;
    }
}

TEST_F(BehaviourTest, VariablesBelongToOneInstanceAndSurviveARestart)
{
    BehaviourRunner& first = LoadTree("Sequence { SetText { variable = '$errand', value = 'shop' }, yes('a', 99) }");
    EXPECT_EQ(StepsOf(1), "a(|");
    BehaviourRunner& second = *Instantiate(first).FindComponent<BehaviourRunner>();
    // Both runners write to the same trace, so the copy is stopped to keep its steps out.
    second.Stop();
    first.Restart();
    // Read before the next tick, so this value was kept and not set again by the restarted tree.
    // The copy has the declared empty value, not the current one of the original.
    EXPECT_EQ(*first.FindVariable<OptionalText>("errand"), "shop");
    EXPECT_EQ(*second.FindVariable<OptionalText>("errand"), std::nullopt);
    // Asking for the wrong type gives null, with no conversion.
    EXPECT_EQ(first.FindVariable<bool>("errand"), nullptr);
    EXPECT_EQ(StepsOf(1), ")a a(|");
}

TEST_F(BehaviourTest, AVariableThatIsUndeclaredOrOfAnotherKindFailsTheLoad)
{
    // nap is not declared, and errand is a Text where seconds needs a number. Both get the same
    // message.
    for (const std::string name : {"nap", "errand"}) {
        EXPECT_THAT(TryLoad(SceneWith("Sequence { Wait { seconds = '$" + name + "' } }")).Message(),
                    testing::HasSubstr("seconds: the tree has no variable \"" + name));
    }
}

TEST_F(BehaviourTest, AMovementTaskWalksItsAgentAtItsSpeedAndArrivesOnlyByACompletePath)
{
    Load(R"(return { Object "Floor" { NavSurface { center = {0, -0.5, 0}, size = {20, 1, 20} } },
                     Object "Goal" { position = {30, 0, 0} } })");
    BehaviourRunner& runner = LoadTree("WalkTo { target = '$goal', speed = '$pace', arriveDistance = 0.5 }");
    NavAgent& agent = runner.GetObject().Add<NavAgent>();
    *runner.FindVariable<Ref<Object>>("goal") = Get("Goal");
    // The floor ends at x = 10 and the goal lies at 30. Five seconds at speed 3 are enough to
    // reach the edge, but the end of a partial path does not count as arrival.
    RunFor(5);
    EXPECT_GT(agent.NextPosition().x, 9);
    EXPECT_TRUE(runner.IsRunning());

    Get<Transform>("Goal").SetPosition({0, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return !runner.IsRunning(); }, 4));
    // The agent covers 0.05 a frame and stops in the first one that brings it within 0.5, so it
    // ends between 0.45 and 0.5.
    EXPECT_NEAR(agent.NextPosition().x, 0.45f, 0.06f);
    EXPECT_TRUE(agent.IsStopped());
}

} // namespace
} // namespace engine
