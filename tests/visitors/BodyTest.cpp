/*
 * Checks how a visitor's body behaves when its behaviour is switched off: walking, cheering, legs,
 * stomach, looks, drawing and the horse's head. The fixture loads a small scene and spawns one
 * visitor; the tests then move the agent, the seat or the camera by hand and read the results from
 * the animator, the hierarchy or the draw queue. Seated tests go through Sit first and then Shake
 * the ride, since the reactions follow from how the seat moves. The last test uses the plain scene
 * fixture with a workshop scene instead.
 */
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/core/Lists.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/DrawQueue.h"
#include "support/SceneTest.h"
#include "visitors/debug/TestSeekers.h"
#include "visitors/looks/WhatDaHorse.h"
#include "visitors/reactions/AgentWavingController.h"
#include "visitors/seats/CharacterAnimationInformation.h"
#include "visitors/spawning/Pooling.h"

#include <set>

using namespace engine;

namespace {

/// The game's own visitors, without their minds, 20 m in front of a camera.
struct BodyTest : SceneTest {
    void SetUp() override
    {
        Load(R"(
            local crowd = require "kit.people.crowd"
            return { crowd.controller(), crowd.spawn { radius = 0 }, crowd.horse { at = { 0, 0, 9 } },
                Object "Floor" { NavSurface { size = { 40, 1, 40 }, center = { 0, -0.5, 0 } } },
                Object "Eye" { position = { 0, 2, -20 }, Camera {}, MainCameraReference {}, MZ8Player {} },
                Object "Ride" { RideExcitementParameterController {} } })");
        DestroyNow(Get<visitors::PoolHumansAboveDistance>());
        visitor = Spawn();
        animator = visitor->FindComponent<Animator>();
    }

    Transform& Spawn()
    {
        Transform& spawned = *Get<visitors::Spawner>().SpawnRandom(false);
        // With the runner off, nothing but the test gives the visitor orders. The short run lets
        // it settle before it is used.
        spawned.FindComponent<BehaviourRunner>()->SetEnabled(false);
        RunFor(0.3f);
        return spawned;
    }

    RideExcitementParameter& Sit()
    {
        // The agent must be off, or it would move the visitor against the seat. Sit can be called
        // again, and hands out the parameter that the controller holds at that time.
        visitor->FindComponent<NavAgent>()->SetEnabled(false);
        visitor->SetParent(&Get<Transform>("Ride"), Keep::LocalPose);
        visitor->FindComponent<CharacterAnimationInformation>()->SetSeatingStatus(true);
        return *Get<RideExcitementParameterController>().rideExcitementParameter;
    }

    /// Moves the ride by so much in each frame, and gives the values that a parameter takes meanwhile.
    std::set<int> Shake(std::string_view parameter, int frames, Vector3 step, float degrees = 0)
    {
        // A set, since the tests ask which values occur at all, not when or how often.
        std::set<int> values;
        for (Transform& ride = Get<Transform>("Ride"); frames-- > 0;) {
            ride.Translate(step, Space::World);
            ride.Rotate(Vector3{0, degrees, 0});
            // Frames last 0.05 s here, so a step of 0.3 m is a speed of 6 m/s.
            Step(1, 0.05f);
            values.insert(animator->GetInt(parameter));
        }
        return values;
    }

    Ref<Transform> visitor;
    Ref<Animator> animator;
};

TEST_F(BodyTest, InViewTheFeetGripTheGroundAndOutOfViewTheVisitorHurries)
{
    auto& agent = *visitor->FindComponent<NavAgent>();
    agent.speed = 1.9f;
    agent.SetDestination({15, 0, 0});
    RunFor(2);
    const Transform& foot = *visitor->FindDescendant("LeftFoot");
    const float start = visitor->Position().x;
    int planted = 0;
    for (int i = 0; i < 240; ++i) {
        const float before = foot.Position().x;
        Step();
        // A foot counts as planted while it moves at less than 0.2 m/s along the way.
        planted += std::abs(foot.Position().x - before) < 0.2f * FrameTime;
    }
    EXPECT_GT(planted, 100) << "a foot is on the ground for half of the time";
    // 240 frames are four seconds. The pace in view comes out near 1.3 m/s although the agent's
    // speed was set to 1.9.
    EXPECT_NEAR((visitor->Position().x - start) / 4, 1.3f, 0.15f);

    // Turns the camera away, so that the visitor is out of view on the way back.
    Get<Transform>("Eye").Rotate(Vector3{0, 180, 0});
    agent.SetDestination({-15, 0, 0});
    RunFor(2);
    EXPECT_NEAR(agent.Velocity().x, -4, 0.1f);
    // A frame without length must not bring a division by zero into the position.
    Step(1, 0);
    EXPECT_TRUE(visitor->Position().IsFinite());
}

TEST_F(BodyTest, CheersSuitTheExcitementAndTheRide)
{
    RideExcitementParameter& ride = Sit();
    ride.PositionChangeSensitivity = 100;
    // 0.29 m per frame is 5.8 m/s, which is too little for any cheer; -1 stands for none.
    EXPECT_EQ(Shake("cheerType", 400, {0.29f, 0, 0}), std::set{-1});
    ride.AnimationBlacklist = {2};
    // At 13.8 m/s, cheers 0, 4 and 5 are left with 2 on the blacklist. The choice varies, so the
    // run is long enough for each of them to turn up.
    EXPECT_EQ(Shake("cheerType", 4000, {-0.69f, 0, 0}), (std::set{-1, 0, 4, 5}));
    ride.AnimationBlacklist = {1, 3};
    // At 22 m/s the choice is between 1 and 3, so with both on the blacklist no cheer remains.
    EXPECT_EQ(Shake("cheerType", 400, {1.1f, 0, 0}), std::set{-1});

    // Switching off must also drop a decision under way. If it stayed pending, the visitor would
    // not cheer within the ten frames below.
    visitor->GetObject().SetActive(false);
    visitor->GetObject().SetActive(true);
    Sit().AnimationBlacklist = {1};
    EXPECT_EQ(Shake("cheerType", 10, {1.1f, 0, 0}), (std::set{-1, 3})) << "it was switched off in mid-decision";
}

TEST_F(BodyTest, LegsTrailTheSeatWhereTheyHangFree)
{
    Sit();
    // Until the ride lets the feet move, the legs keep their pose however the seat moves.
    EXPECT_EQ(Shake("legPosition", 10, {0.3f, 0, 0}), std::set{-1});
    Sit().MoveableFeet = true;
    // The largest part of the movement, as the visitor sees it, picks the pose: {0.05, 0.2, -0.3}
    // is mostly backwards and gives 0. The last step is 1 m/s, too slow for any.
    for (const auto& [step, pose] : {std::pair{Vector3{0.3f, 0.2f, 0}, 3},
                                     {{-0.3f, 0, 0}, 1},
                                     {{0.05f, 0.2f, -0.3f}, 0},
                                     {{0, 0.3f, 0}, 2},
                                     {{0, 0, 0.05f}, -1}}) {
        // Shake moves in world space, so the step is turned from the visitor's own axes first. The
        // values on the way are ignored, as the pose before may still show in them.
        Shake("legPosition", 10, visitor->TransformDirection(step));
        EXPECT_EQ(animator->GetInt("legPosition"), pose);
    }
}

TEST_F(BodyTest, TurningUpsetsTheStomachWhichHoldsBackUntilTheSeatIsLeft)
{
    Sit();
    RunFor(0.5f);
    auto& stomach = *visitor->FindComponent<AgentVomitController>();
    stomach.StomachRegeneration = 100;
    // Twenty turns of 9 degrees make 180 degrees in one second. With 100 regained in that second,
    // about 80 is left.
    Shake("cheerType", 20, {}, 9);
    EXPECT_NEAR(stomach.StomachUpsetness(), 80, 6);

    const auto isSick = [&] {
        // The particles may not exist yet, so a missing system counts as not sick.
        return visitor->FindInChildren<ParticleSystem>() && visitor->FindInChildren<ParticleSystem>()->IsEmitting();
    };
    stomach.ChanceToVomitOnRide = 2;
    // So much that regaining 100 a second cannot use it up during the eight seconds on the seat.
    stomach.SetStomachUpsetness(20000);
    EXPECT_FALSE(RunUntil(isSick, 8));
    visitor->FindComponent<CharacterAnimationInformation>()->SetSeatingStatus(false);
    ASSERT_TRUE(RunUntil(isSick, 5.6f));
    RunFor(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Sick");
    EXPECT_TRUE(RunUntil([&] { return !isSick(); }, 3));

    RunFor(2);
    Sit();
    // Forced, it happens on the seat as well, but the body must not go into the standing
    // animation's state.
    stomach.Vomit(true);
    ASSERT_TRUE(RunUntil(isSick, 0.4f));
    RunFor(0.5f);
    EXPECT_NE(animator->CurrentState(), "Sick");
    visitor->GetObject().SetActive(false);
    // No step lies between, so the particles must stop with the switching off itself.
    EXPECT_FALSE(visitor->FindInChildren<ParticleSystem>()->IsEmitting());
}

TEST_F(BodyTest, EachVisitHasNewLooksWithOneHeadOfHair)
{
    const Transform& skull = *visitor->FindDescendant("Skull");
    // The levels of detail must share their materials, or the clothes would change with the
    // distance.
    const Refs<Renderer> levels{visitor->FindDescendant("Body LOD0")->FindComponent<Renderer>(),
                                visitor->FindDescendant("Body LOD1")->FindComponent<Renderer>(),
                                visitor->FindDescendant("Body LOD2")->FindComponent<Renderer>()};
    std::set<std::string> hair;
    std::set<std::shared_ptr<Material>> tops;
    for (int i = 0; i < 20; ++i) {
        // More than one child would mean that the hair of an earlier visit was left behind.
        ASSERT_EQ(skull.ChildCount(), 1);
        hair.insert(skull.Child(0).Name());
        tops.insert(levels[0]->GetMaterial(1));
        EXPECT_EQ(levels[0]->GetMaterial(1), levels[1]->GetMaterial(1));
        EXPECT_EQ(levels[0]->GetMaterial(1), levels[2]->GetMaterial(1));
        for (const bool on : {false, true, false, true}) {
            visitor->GetObject().SetActive(on);
            // Waits 0, 1 or 2 frames in turn, so switching off and on again within one frame is
            // covered too.
            Step(i % 3);
        }
        RunFor(0.2f);
    }
    EXPECT_GT(hair.size(), 1u);
    EXPECT_GT(tops.size(), 4u);
}

TEST_F(BodyTest, ALargerCrowdTakesNoMoreDrawsAndStaysWithinItsTriangles)
{
    const auto draw = [&](int count) {
        // Adds to the crowd that is already there, so the second call goes on from the first. The
        // places lie 8 to 39 m in front of the camera.
        while (Get<visitors::HumanSpawningSystem>().SpawnedHumansCount() < count)
            Spawn().SetPosition({Random::Range(-4.0f, 4.0f), 0, Random::Range(-12.0f, 19.0f)});
        Culling culling;
        DrawQueue queue;
        const View view = Get<Camera>().GetView();
        // The survey must come before the queue is filled from it.
        culling.Survey();
        culling.QueueVisible(queue, view);
        std::uint32_t triangles = 0;
        // A batch counts as one draw, however many instances it has, but its triangles count for
        // each instance.
        for (const DrawQueue::Batch& batch : queue.Opaque())
            triangles += batch.kind.indexCount / 3 * batch.instanceCount;
        return std::pair(Count(queue.Opaque()), triangles);
    };
    // All figures draw each mesh of a level together, whatever their colours; with the hair and what they carry that
    // makes 39 kinds of draw. A larger crowd shows more of the kinds at once, and never more draws than there are.
    constexpr int Kinds = 39;
    const auto [draws, triangles] = draw(88);
    EXPECT_LT(draws, 32);
    EXPECT_LT(triangles, 32000u);
    EXPECT_LE(draw(140).first, Kinds);
}

TEST_F(BodyTest, TheHorseSharesItsHeadOnceAndOnlyFromCloseBy)
{
    const Transform& holder = *visitor->FindChild("Hut_Dummy");
    // The horse stands at z = 9, so the camera is 4 m away at first, which is too far, and then
    // 3.9 m, which is near enough. The third click comes from nearer still and must not add a
    // second head.
    for (const auto& [z, heads] : {std::pair{5.0f, 0}, {5.1f, 1}, {6.0f, 1}}) {
        Get<Transform>("Eye").SetPosition({0, 0, z});
        Get<WhatDaHorse>().OnPointerClick();
        EXPECT_EQ(holder.ChildCount(), heads);
    }
    // The head must go with the visit, or the next visitor from the pool would wear it.
    visitor->GetObject().SetActive(false);
    Step(3);
    EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(SceneTest, TheWorkshopsSeekersWalkAndItsJumperEndsAtTheSecondPoint)
{
    Load(R"(return { require "workshop.seekers" })");
    RunFor(1.5f);
    const Refs<NavMeshPathSeeker> seekers = FindAllLoaded<NavMeshPathSeeker>();
    ASSERT_EQ(seekers.size(), 3u);
    const Vector3 start = seekers[0]->GetTransform().Position();
    // Two metres from where it stood after the first 1.5 s shows that the seeker really walks.
    EXPECT_TRUE(RunUntil([&] { return Distance(seekers[0]->GetTransform().Position(), start) > 2; }, 60));

    auto& jumper = Get<ChangeNavMeshTest>();
    // Both switches are set in the same frame, and the second must have the last word.
    jumper.switchTo1 = jumper.switchTo2 = true;
    Get<PathDebug>().SetEnabled(true);
    Step();
    EXPECT_LT(Distance(jumper.GetTransform().Position(), Get<Transform>("Corner 3").Position()), 0.3f);
    // Taken after a single step with the path display on, so the line must not be written more
    // than once.
    EXPECT_EQ(log.TakeInfos("Complete path with 2 corners"), 1);
}

} // namespace
