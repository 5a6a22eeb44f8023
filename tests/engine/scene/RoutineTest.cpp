/*
 * Runs coroutines and timed calls on a component and on the scheduler, and checks when they resume
 * and what ends them. Runner's routines show their progress in count, which the tests read after
 * stepping frames.
 */
#include "engine/scene/Scheduler.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

struct Runner : Component {
    Routine CountEvery(Wait wait)
    {
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    Routine Inner(int frames)
    {
        co_await Frames(frames);
        count += 10;
    }

    Routine Outer()
    {
        co_await Inner(2);
        ++count;
        co_await StartRoutine(Inner(1));
        ++count;
    }

    // Stops itself while running and starts a successor. The Inner awaited at the end must then
    // never add its 10.
    Routine RestartSelf()
    {
        ++count;
        co_await NextFrame();
        StopAllRoutines();
        StartRoutine(RestartSelf());
        co_await Inner(1);
    }

    int count = 0;
};

struct Routines : SceneTest {
    Runner& runner = CreateObject("Runner").Add<Runner>();
};

} // namespace

TEST_F(Routines, EachWaitLastsAsLongAsItSays)
{
    // Two real seconds at half speed: 120 frames, and 50 physics steps.
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 120},     {Frames(50), 2},        {Seconds(0), 120},       {Seconds(0.25f), 4},
        {RealSeconds(0.5f), 4}, {Seconds(Infinity), 0}, {NextPhysicsStep(), 50},
    };
    Time::SetScale(0.5f);
    for (const auto& [wait, resumptions] : cases) {
        runner.count = 0;
        RoutineHandle handle = runner.StartRoutine(runner.CountEvery(wait));
        // The routine runs up to its first wait at once; that count is subtracted below.
        EXPECT_EQ(runner.count, 1);
        RunFor(2);
        EXPECT_EQ(runner.count - 1, resumptions);
        handle.Stop();
    }
}

TEST_F(Routines, ARoutineAwaitsAnotherOrRestartsItself)
{
    const RoutineHandle outer = runner.StartRoutine(runner.Outer());
    Step(2);
    // Inner(2) adds 10 after two frames, and Outer goes on to add 1.
    EXPECT_EQ(runner.count, 11);
    Step(2);
    EXPECT_EQ(runner.count, 22);
    EXPECT_FALSE(outer.IsRunning());

    runner.count = 0;
    runner.StartRoutine(runner.RestartSelf());
    Step(5);
    // One from the start and one for each of the five steps.
    EXPECT_EQ(runner.count, 6);
}

TEST_F(Routines, HidingTheObjectEndsRoutinesButNotTimedCalls)
{
    int calls = 0;
    const RoutineHandle routine = runner.StartRoutine(runner.CountEvery(NextFrame()));
    runner.CallRepeatedly(0.5f, 0.11f, [&] { ++calls; });
    runner.SetEnabled(false);
    Step();
    // Disabling the component is not enough to end a routine; switching off its object is.
    EXPECT_TRUE(routine.IsRunning());
    runner.GetObject().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());

    RunFor(6);
    // The first call comes at 0.5 s, then 50 more fit into 5.5 s. Rounding each interval up to 7
    // whole frames would give only 48.
    EXPECT_EQ(calls, 51);
    Destroy(runner);
    RunFor(1);
    EXPECT_EQ(calls, 51);
}

TEST_F(Routines, ScheduledRoutinesEndByTagOrWithTheirOwner)
{
    int ticks = 0;
    // The counter is a parameter, which the coroutine keeps itself; a capture would live in the
    // lambda object.
    const auto tick = [](int& count) -> Routine {
        for (;; ++count)
            co_await SlowTick();
    };
    Scheduler& scheduler = Use<Scheduler>();
    // Without an owner, this one outlives the runner and ends by its tag.
    scheduler.Run(nullptr, tick(ticks), "slow");
    scheduler.CallAfter(&runner, 1, [] { ADD_FAILURE() << "the owner is gone"; });
    Destroy(runner);
    RunFor(2);
    EXPECT_EQ(ticks, 14);
    scheduler.Kill("slow");
    RunFor(1);
    EXPECT_EQ(ticks, 14);
}
