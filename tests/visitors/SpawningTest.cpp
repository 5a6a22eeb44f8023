/*
 * Tests the life of a crowd: filling the pool, placing and counting visitors, waking them out of
 * sight, limiting their number, sending the surplus away and pooling strays. Open builds a crowd
 * with three human templates, a ground, a camera and one gate, to which the tests add the
 * components they are about. They then let time run, because waking and changes of rate come some
 * time after their cause, while a placed visitor is counted at once.
 */
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/core/Living.h"
#include "engine/ui/graphics/Text.h"
#include "support/SceneTest.h"
#include "visitors/queues/VisitorClaims.h"
#include "visitors/spawning/TellVisitorsToLeave.h"
#include "world/daytime/ITimeOfDayController.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

#include <algorithm>

using namespace engine;
using namespace visitors;

namespace {

/// Visitors who only stand, and a camera at the origin that looks along +z.
struct SpawningTest : SceneTest {
    // `beside` becomes further components of the crowd object, `others` further objects of the
    // scene. Doubled braces are Lua's own, escaped for fmt.
    void Open(std::string_view beside, std::string_view others = {})
    {
        Load(fmt::format(R"(
            local function human()
                return Template(Object "Human" {{ active = false, NavAgent {{}}, PoolWhenNotOnNavMesh {{}},
                    BehaviourRunner {{ tree = BehaviourTree {{ root = Wait {{}}, variables = {{
                        interactionType = "Text", NextPOI = "Object", CurrentPOI = "Object", isInQueue = "Bool" }} }} }} }})
            end
            return {{
                Object "Crowd" {{ HumanSpawningSystem {{ templates = {{ human(), human(), human() }} }}, {} }},
                Object "Ground" {{ NavSurface {{ size = {{ 20, 1, 120 }}, center = {{ 0, -0.5, 0 }} }} }},
                Object "Eye" {{ Camera {{}}, MainCameraReference {{}} }},
                Object "Gate" {{ position = {{ 0, 0, -30 }}, SpawningPoint {{ radius = 0 }} }}, {} }})",
                         beside, others));
        crowd = Get<HumanSpawningSystem>();
    }

    Transform& Spawn() { return *Get<Spawner>().SpawnRandom(false); }

    Ref<HumanSpawningSystem> crowd;
};

// Between two keys the share runs in a straight line. At hour 18 it is 1 - 0.9 * 6 / 12 = 0.55,
// and 44 * 0.55 = 24.2 gives a limit of 24.
constexpr const char* Rate = R"(HumansSpawnRateController { maxAvailableHumans = 44, hourKeyPercentages = {
    { hour = 0, percentage = 0.1 }, { hour = 12, percentage = 1 }, { hour = 24, percentage = 0.1 } } })";

TEST_F(SpawningTest, ThePoolIsFilledWithoutAnybodyBeingCounted)
{
    Open("");
    RunFor(3);
    EXPECT_EQ(FindAllLoaded<PoolObjectReference>(Include::Inactive).size(), 75u);
    EXPECT_EQ(crowd->SpawnedHumansCount(), 0);
}

TEST_F(SpawningTest, AVisitorIsCountedAtOnceAndWakesOnlyWhereThatIsNotSeen)
{
    Open("", R"(Object "Counter" { Rect {}, Text {}, HumanCounter { humanCounterText = "/Counter" } })");
    int placed = 0;
    // In front of the eye, 30 is too near to wake and 50 is far enough. Behind it, 30 will do but
    // 2 is too near.
    for (const auto& [z, wakes] : {std::pair{30.0f, false}, {50.0f, true}, {-30.0f, true}, {-2.0f, false}}) {
        Get<Transform>("Gate").SetPosition({0, 0, z});
        const Object& human = Spawn().GetObject();
        EXPECT_EQ(Get<ui::Text>().GetText(), std::to_string(++placed));
        RunFor(0.5f);
        EXPECT_EQ(human.IsActive(), wakes) << z;
        EXPECT_EQ(human.FindComponent<NavAgent>()->IsEnabled(), wakes) << z;
    }
}

TEST_F(SpawningTest, HidingTheCrowdEndsItsSpawningAndItsWaitingVisitorsForGood)
{
    Open("");
    RunFor(3);
    Get<Transform>("Gate").SetPosition({0, 0, 30});
    Get<Spawner>().SetSpawnsPerMinute(120);
    RunFor(2.1f);
    ASSERT_GT(crowd->SpawnedHumansCount(), 0);
    const auto awake = [] {
        return std::ranges::count_if(FindAllLoaded<NavAgent>(Include::Inactive),
                                     [](const NavAgent* agent) { return agent->GetObject().IsActive(); });
    };
    ASSERT_EQ(awake(), 0) << "the gate is in full view";

    // Off and on again without a frame in between: neither the rate of 120 a minute nor the
    // visitors who were waiting to wake may come back with it.
    Get("Crowd").SetActive(false);
    Get("Crowd").SetActive(true);
    const int counted = crowd->SpawnedHumansCount();
    // Those who waited would wake now, behind the eye.
    Get<Transform>("Eye").SetLocalEulerAngles({0, 180, 0});
    RunFor(3);
    EXPECT_EQ(crowd->SpawnedHumansCount(), counted);
    EXPECT_EQ(awake(), 0);
}

TEST_F(SpawningTest, WhoeverIsPooledOrCannotBePlacedStaysInThePool)
{
    Open("");
    Transform& pooled = Spawn();
    // The visitor goes back before it has woken, and the wake that was due must not happen
    // afterwards.
    InstancePoolFactory::Instance().Pool().ReturnInstance(pooled);
    RunFor(0.3f);
    EXPECT_FALSE(pooled.GetObject().IsActive());

    Get<SpawningPoint>().SetUsable(false);
    int returns = 0;
    InstancePoolFactory::Instance().Pool().DidReturnInstance.Subscribe(nullptr, [&] { ++returns; });
    Spawn();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(crowd->SpawnedHumansCount(), 0);
}

TEST_F(SpawningTest, TheRateFollowsTheWholeHourAndStopsAtItsCap)
{
    Open(Rate);
    RunFor(4, 0.1f);
    EXPECT_EQ(Get<Spawner>().SpawnsPerMinute(), 0) << "there is no clock yet";

    Load(R"(return require "scenes.Globals")");
    // The fraction of the hour is dropped. At 18 the limit is 24, whereas 18.9 itself would give
    // 0.4825 * 44, about 21.
    FindLoaded<ITimeOfDayController>()->ChangeTime(18.9f);
    Step(2);
    EXPECT_EQ(Get<HumansSpawnRateController>().CurrentMaxAvailableHumans(), 24);
    EXPECT_NEAR(crowd->SpawnsPerMinute(), 33, 0.01f);
    // At 33 a minute, 24 visitors take about 44 seconds, so 100 leave ample room.
    ASSERT_TRUE(RunUntil([&] { return crowd->SpawnedHumansCount() == 24; }, 100, 0.1f));
    RunFor(5.2f, 0.1f);
    EXPECT_EQ(Get<Spawner>().SpawnsPerMinute(), 0);

    // With the controller gone, nothing overwrites a rate that is set by hand.
    DestroyNow(Get<HumansSpawnRateController>());
    crowd->SetSpawnsPerMinute(7);
    RunFor(6, 0.1f);
    EXPECT_EQ(crowd->SpawnsPerMinute(), 7);
}

TEST_F(SpawningTest, IdleSurplusVisitorsAreSentToAFarGateAndCalledBack)
{
    Open(fmt::format(
             "{}, TellVisitorsToLeave {{}}, PoolHumansAboveDistance {{}}, DeactivateUnpracticableSpawnPoints {{}}",
             Rate),
         R"(Object "Far gate" { position = { 0, 0, 200 }, SpawningPoint {} })");
    // A limit of 0 makes all five surplus. The first two count as busy, one by its interaction
    // type and the other by its place in a queue, which leaves three to send away.
    Get<HumansSpawnRateController>().SetMaxAvailableHumans(0);
    Step();
    Refs<BehaviourRunner> trees;
    for (int i = 0; i < 5; ++i)
        trees.emplace_back(Spawn().FindComponent<BehaviourRunner>());
    *trees[0]->FindVariable<OptionalText>("interactionType") = "ride";
    *trees[1]->FindVariable<bool>("isInQueue") = true;
    const auto& usher = Get<TellVisitorsToLeave>();

    RunFor(16, 0.1f);
    EXPECT_EQ(usher.SentAwayCount(), 0);
    RunFor(2, 0.1f);
    EXPECT_EQ(usher.SentAwayCount(), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(trees[i]->FindVariable<Ref<Object>>("NextPOI")->Get(), i < 2 ? nullptr : &Get("Far gate"));

    // Five visitors against a limit of 4 leave one surplus, so two of the three are called back.
    Get<HumansSpawnRateController>().SetMaxAvailableHumans(4);
    RunFor(3, 0.1f);
    EXPECT_EQ(usher.SentAwayCount(), 1);
}

TEST_F(SpawningTest, VisitorsFarAwayOrWithoutGroundArePooled)
{
    Open("PoolHumansAboveDistance { poolAboveThreshold = 40 }");
    const std::array humans{&Spawn(), &Spawn(), &Spawn()};
    RunFor(0.3f);
    // The first is just past the threshold of 40 but still on the ground, which reaches z = 60.
    // The second is off the ground and goes in the next frame, with a warning; the first may take
    // longer.
    humans[0]->SetPosition({0, 0, 41});
    humans[1]->SetPosition({500, 0, 0});
    Step();
    EXPECT_EQ(log.TakeWarnings("Visitor not on navMesh -> pool"), 1);
    EXPECT_EQ(crowd->SpawnedHumansCount(), 2);
    RunFor(3);
    EXPECT_EQ(crowd->ActiveHumans(), Refs<Transform>{humans[2]});
}

TEST_F(SpawningTest, AnInnerChunkTakesHalfTheCrowdButNobodyWithASeat)
{
    DefineFile("scenes/Tile.lua", "return {}");
    Open("PrefillTileOnLoad {}", R"(
        Object "Inner tile" { Sector { bounds = { size = 1 } }, StreamingChunk { scene = "Tile" },
            Object "Door" { position = { 0, 0, 55 }, SpawningPoint { usable = false } } },
        Object "Ride" { Ride {}, RideSeatingsRegister {}, RideSeat {} })");
    Transform& rider = Spawn();
    for (int i = 0; i < 8; ++i)
        Spawn();
    RunFor(0.3f);
    rider.GetObject().Add<VisitorClaims>().seat = &Get<RideSeat>();

    // Raised by hand, so no chunk has to load. The gate is at z = -30 and the door at z = 55, so
    // the sign of z tells who was moved: four of the nine, and not the one who claims a seat.
    ChunkLoadStateNotifier::Instance().ChunkStateChanged.Raise(Get<StreamingChunk>(), true);
    EXPECT_EQ(std::ranges::count_if(crowd->ActiveHumans(), [](Transform* human) { return human->Position().z > 0; }),
              4);
    EXPECT_LT(rider.Position().z, 0);
}

} // namespace
