/*
 * Tests the behaviour tree tasks that visitors run: walking, choosing a destination, queueing,
 * sitting and buying. Run loads a figure whose tree performs the given Lua tasks in a sequence
 * that ends by setting "ok". The test then lets time pass and reads the outcome from that
 * variable, from the tree's other variables or from the scene. Tasks hand results on through those
 * variables, as when one finds a seat and the next sits down on it.
 */
#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/scene/Scenes.h"
#include "support/SceneTest.h"
#include "visitors/queues/AgentQueue.h"
#include "visitors/seats/CharacterAnimationInformation.h"
#include "visitors/seats/RideSeat.h"
#include "visitors/shops/Shop.h"
#include "visitors/staff/UsableRestraintProvider.h"

using namespace engine;

namespace {

/// A figure at the origin of a floor of 20 m, which runs some tasks once. "ok" tells whether they all succeeded.
struct TasksTest : SceneTest {
    // `a` and `b` name the objects for the variables of the same name; an empty name gives null.
    // They can be looked up only after the load, and the short wait at the head of the sequence
    // keeps the tasks from starting before they are set.
    void Run(std::string_view tasks, std::string_view others = {}, std::string_view a = {}, std::string_view b = {})
    {
        Load(fmt::format(R"(
            local crowd, cast = require "kit.people.crowd", require "kit.people.cast"
            local visitor = require "kit.people.figure"("Visitor", {{}})
            visitor:add(NavAgent {{ height = 1.4 }}, AgentAreaCostManager {{}}, BehaviourRunner {{ tree = BehaviourTree {{
                variables = {{ a = "Object", b = "Object", c = "Object", v = "Vector", x = "Float", t = "Text", ok = "Bool" }},
                root = Sequence {{ Wait {{ seconds = 0.01 }}, {}, SetBool {{ variable = "$ok", value = true }} }} }} }})
            return {{ visitor, Object "Floor" {{ NavSurface {{ size = {{ 20, 1, 20 }}, center = {{ 0, -0.5, 0 }} }} }}, {} }})",
                         tasks, others));
        for (const auto& [variable, name] : {std::pair{"a", a}, {"b", b}})
            Value<Ref<Object>>(variable) = name.empty() ? nullptr : &Get(name);
    }

    template <class T>
    T& Value(std::string_view name)
    {
        return *Get<BehaviourRunner>("Visitor").FindVariable<T>(name);
    }

    // False means only that "ok" was not set in time. A task that failed and one that is still
    // running look the same here.
    bool Succeeds(float seconds = 0.2f)
    {
        return RunUntil([&] { return Value<bool>("ok"); }, seconds);
    }
};

// The seat is a child of the car that holds the bar. It lies at (0, 1, 5) in the world, a metre
// above the floor.
constexpr const char* Ride = R"(Object "Ride" { position = { 0, 0, 5 }, Ride {}, RideSeatingsRegister {},
    VisitorRestraintBehaviorProvider { visitorCanClosesRestraints = true, blockCloseAnimation = true },
    Object "Desk" { BoothPOI {}, HeightRestriction {}, Object "Desk queue" { AgentQueue {} } },
    Object "Line" { AgentQueue {} },
    Object "Car" { DummyRestraintController {},
        Object "Seat" { position = { 0, 1, 0 }, RideSeat {}, UsableRestraintProvider {} } } })";

TEST_F(TasksTest, ConditionsAnswerAndFailWithoutWhatTheyNeed)
{
    struct Case {
        const char* task;
        const char* a;
        bool succeeds;
    };
    // A task inside Not has to end in failure for its case to succeed, so those rows also rule out
    // a task that merely goes on running. The ray to the ride, which stands on the floor, fails;
    // the one to x = 30, past the floor's edge at 10, succeeds.
    for (const Case& test : std::initializer_list<Case>{
             {R"(InteractionTypeResponsible { selectedInteractionType = "$t" })", "", true},
             {R"(InteractionTypeResponsible { selectedInteractionType = "$t", interactionTypeResponsibleFor = "" })",
              "", false},
             {R"(POIRequiresPresence { nextPOI = "$a" })", "", false},
             {R"(POIRequiresPresence { nextPOI = "$a" })", "Floor", true},
             {R"(CheckPOIConditions { currentPOI = "$a" })", "Desk", false},
             {R"(CheckPOIConditions { currentPOI = "$a" })", "", true},
             {R"(AreSeatsFree { rideObject = "$a" })", "Ride", true},
             {R"(AreSeatsFree { rideObject = "$a" })", "Car", false},
             {R"(IsRideSeatingAvailable { rideObject = "$a" })", "", false},
             {R"(IsQueued { queueObject = "$a", valueForSuccess = false })", "Line", true},
             {R"(IsQueued { queueObject = "$a", valueForSuccess = false })", "", false},
             {R"(Not { Enqueue { queueObject = "$a" } })", "", true},
             {R"(Not { PerformSeating { seatObject = "$a" } })", "", true},
             {R"(Not { ReturnTrueWithinDistance { target = "$a" } })", "", true},
             {R"(NavMeshRaycast { target = "$a" })", "Ride", false},
             {R"(NavMeshRaycast { target = "$a" })", "Beyond", true},
             {R"(PullTowardsAgentDestination {})", "", true},
         }) {
        Restart();
        Run(test.task, fmt::format(R"({}, Object "Beyond" {{ position = {{ 30, 0, 0 }} }})", Ride), test.a);
        EXPECT_EQ(Succeeds(), test.succeeds) << test.task << " on " << test.a;
    }
}

TEST_F(TasksTest, FindPoiTakesWhatIsHandedOverAndRepeatsOnlyWhenItMust)
{
    constexpr const char* Find =
        R"(Repeat { FindPOI { setPoiInPreviousRun = "$a", poiToSet = "$b", poiPositionToSet = "$v" } })";
    // Twin has two points on one object. If points were compared instead of objects, Twin could
    // follow Twin and the loop below would fail.
    Run(Find, R"(Object "Gate" { position = { 1, 2, 3 } }, Object "Twin" { WanderPOI {}, WanderPOI {} },
        Object "Other" { WanderPOI {} })",
        "Gate");
    const Ref<Object>& chosen = Value<Ref<Object>>("b");
    ASSERT_TRUE(RunUntil([&] { return chosen == &Get("Gate"); }));
    EXPECT_EQ(Value<Vector3>("v"), (Vector3{1, 2, 3}));
    for (int i = 0; i < 20; ++i) {
        const Object* before = chosen;
        Step();
        EXPECT_NE(chosen, before);
    }
    // With a single object left a repeat is allowed, and with none the choice becomes null.
    DestroyNow(Get("Other"));
    Step(3);
    EXPECT_EQ(chosen, &Get("Twin"));
    DestroyNow(Get("Twin"));
    Step();
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(TasksTest, SeekArrivesUnderASeatAndTheWayDownIsSoughtThreeTimesAsFar)
{
    // The star is 900 along x, 2000 up and level with the visitor in z, so facing right shows that
    // height is ignored. From y = 4 the floor is out of reach at 1.2 * 3 = 3.6 and within reach at
    // 1.5 * 3 = 4.5, though not on mesh layer 3.
    Run(R"(Seek { target = "$a" }, LookInDirecton { targetObject = "$b" }, SetActiveStateOfNavMeshAgent { isEnabled = false },
           StepTo { position = { 0, 4, 5 }, speed = 20 },
           Not { FindNearestAvailablePoint { searchDistance = 1.2, storeResult = "$v" } },
           Not { FindNearestAvailablePoint { searchDistance = 1.5, navMeshLayer = 3, storeResult = "$v" } },
           FindNearestAvailablePoint { searchDistance = 1.5, storeResult = "$v" })",
        fmt::format(R"({}, Object "Star" {{ position = {{ 900, 2000, 5 }} }})", Ride), "Seat", "Star");
    ASSERT_TRUE(Succeeds(6));
    EXPECT_LT(Distance(Value<Vector3>("v"), {0, 0, 5}), 0.15f);
    EXPECT_LT(Distance(Get<Transform>("Visitor").Forward(), Vector3::Right), 0.01f);
}

TEST_F(TasksTest, ATimedCostEndsUnlessItIsSetAgain)
{
    // The second cost for area 2 has no duration and must also cancel the end that the first had
    // coming. At 1.5 seconds area 1 is back at 1 while area 2 still has 9, until the flush resets
    // it.
    Run(R"(SetNavMeshCosts { areaIndex = 1, areaCost = 7, duration = 1 }, SetNavMeshCosts { areaIndex = 2, areaCost = 8, duration = 1 },
           SetNavMeshCosts { areaIndex = 2, areaCost = 9 }, Wait { seconds = 2 }, FlushNavMeshCosts {})");
    const auto& agent = Get<NavAgent>();
    RunFor(0.5f);
    EXPECT_EQ(agent.AreaCost(1), 7);
    RunFor(1);
    EXPECT_EQ(agent.AreaCost(1), 1);
    EXPECT_EQ(agent.AreaCost(2), 9);
    ASSERT_TRUE(Succeeds(1));
    EXPECT_EQ(agent.AreaCost(2), 1);
}

TEST_F(TasksTest, AVisitorSitsAfterARealSecondClosesTheBarAndGivesAllUpWhenSwitchedOff)
{
    // Enqueue is cut off by the timeout, and Try swallows that failure. The visitor stays in the
    // line all the same, as the length of 1 further down shows.
    Run(R"(FindRide { rideObject = "$a" }, FindRideWaitQueue { rideObject = "$a", queueObject = "$c" },
           Try { Timeout { seconds = 0.01, Enqueue { queueObject = "$c" } } },
           FindAndOccupySeat { rideObject = "$a", seatTransform = "$b" }, SetActiveStateOfNavMeshAgent { isEnabled = false },
           PerformSeating { seatObject = "$b" }, CloseMyRestraints { seatObject = "$b" }, OpenMyRestraints { seatObject = "$b" })",
        Ride);
    // At triple speed a scaled second would be over after a third of a real one. The visitor is
    // not finally seated at 0.9 but is by 1.15, so this wait ignores the scale.
    Time::SetScale(3);
    const auto& seat = Get<RideSeat>();
    RunFor(0.9f);
    EXPECT_TRUE(seat.Occupied() && !seat.FinallySeated());
    ASSERT_TRUE(RunUntil([&] { return seat.FinallySeated(); }, 0.25f));
    EXPECT_NEAR(Get<Transform>("Hips").Position().y, 1.105f, 0.001f);
    EXPECT_TRUE(Get<UsableRestraintProvider>().IsRestraintOpened());
    ASSERT_TRUE(Succeeds(0.3f));
    EXPECT_TRUE(Get<UsableRestraintProvider>().IsRestraintClosed());
    EXPECT_EQ(Get<Animator>().CurrentState(3), "Close");

    EXPECT_EQ(Get<AgentQueue>("Line").Length(), 1);
    // No frame follows, so the place in line, the seat and the seated state have to be given up
    // during the switch itself.
    Get("Visitor").SetActive(false);
    EXPECT_EQ(Get<AgentQueue>("Line").Length(), 0);
    EXPECT_FALSE(seat.Occupied() || seat.FinallySeated());
    EXPECT_FALSE(Get<CharacterAnimationInformation>().Seated());
}

TEST_F(TasksTest, WhatAVendorHandsOverGrowsToItsFullSizeAndReplacesTheLast)
{
    constexpr const char* Buy =
        R"(OrderFromVendor { vendor = "$b", product = "$c" }, PlaceProductInHand { theObject = "$c" })";
    // The purchase runs twice. The second product must replace the first, so that a single one is
    // left, below the visitor.
    Run(fmt::format(R"(FindShopVendorAgent {{ shopPOI = "$a", agentOut = "$b" }}, {0}, Wait {{ seconds = 0.2 }}, {0})",
                    Buy),
        R"(crowd.stall { at = { 0, 0, 2 }, sells = { "Balloon" } })", "Counter");
    ASSERT_TRUE(Succeeds(3));
    RunFor(2.1f);
    const Refs<ProductDefinition> products = FindAllLoaded<ProductDefinition>();
    ASSERT_EQ(products.size(), 1u);
    EXPECT_TRUE(products[0]->GetTransform().IsChildOf(Get<Transform>("Visitor")));
    EXPECT_EQ(products[0]->GetTransform().LocalScale(), Vector3::One);
    EXPECT_EQ(Get<Animator>("Visitor").GetInt("holdType"), 7);
    EXPECT_EQ(Get<Animator>("Vendor").GetInt("holdType"), -1);
}

TEST_F(TasksTest, AShopWithoutVendorsOrProductsSaysSoAndSellsNothing)
{
    // The tasks succeed although nothing changes hands; what is lacking shows only in the
    // warnings.
    Run(R"(FindShopVendorAgent { shopPOI = "$a", agentOut = "$b" }, OrderFromVendor { vendor = "$b", product = "$c" },
           PlaceProductInHand { theObject = "$c" })",
        R"(crowd.stall { sells = {} }, crowd.counter { name = "Deserted", poi = ShopPOI {}, vendors = {}, sells = {}, length = 5 })",
        "Counter");
    EXPECT_TRUE(Succeeds(2));
    EXPECT_EQ(log.TakeWarnings("no vendor"), 1);
    EXPECT_EQ(log.TakeWarnings("no product"), 1);
    EXPECT_EQ(Get<Animator>("Visitor").GetInt("holdType"), -1);
}

} // namespace

// A copy holds on to the templates of the scene that its template came from. So a product that a visitor carries away
// from a stall must come from a template that all scenes share, or it keeps everything that the stall's scene made.
TEST_F(TasksTest, EveryLoadOfAStallSellsFromTheSameTemplates)
{
    constexpr const char* Stall = R"(return (require "kit.people.crowd").stall { sells = { "Popcorn", "Cola" } })";
    Load(Stall);
    // Copied, because the component that owns the list goes when its scene is unloaded. The second
    // list can stay a reference.
    const Refs<ProductDefinition> first = Get<ShopProductDefinitions>().PossibleProducts();
    Use<Scenes>().UnloadNow("Test1");
    Step();
    Load(Stall);
    const Refs<ProductDefinition>& second = Get<ShopProductDefinitions>().PossibleProducts();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first[0].Get());
    EXPECT_EQ(second[1], first[1].Get());
}
