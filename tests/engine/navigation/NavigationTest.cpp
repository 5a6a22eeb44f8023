/*
 * Builds small worlds of boxes from Lua, sets agents on them and checks the navigation mesh by
 * where the agents get to and by direct samples, rays and paths. The fixture's helpers load the
 * surfaces, place agents and walk one to its goal while recording where it passed. Searches and
 * tile building are spread over frames, so tests step the engine before they judge such results.
 * Expected positions near walls lie about 0.3 m off the wall, because the mesh keeps that margin.
 */
#include "engine/navigation/Navigation.h"

#include "engine/content/Config.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "support/SceneTest.h"

#include <algorithm>

namespace engine {
namespace {

class NavigationTest : public SceneTest {
protected:
    /// `block(x, z, width, depth, top, fields)` stands on y = -0.1.
    void LoadBlocks(const std::string& objects)
    {
        // A top of 2 gives a centre at 0.95 and a height of 2.1, so the box reaches from -0.1 to
        // 2. The center and size in `fields` are overwritten; other entries, such as area or
        // shape, pass through. The objects are pasted into a table, so they must be a
        // comma-separated list of Lua expressions.
        Load(R"(
            local function block(x, z, width, depth, top, fields)
                fields = fields or {}
                fields.center, fields.size = {x, (top - 0.1) / 2, z}, {width, top + 0.1, depth}
                return Object "Block" { NavSurface(fields) }
            end
            local function wall(x, z, width, depth) return block(x, z, width, depth, 3, { walkable = false }) end
            return {)" +
             objects + "}");
    }

    NavAgent& AddAgent(Vector3 position)
    {
        Object& body = CreateObject("Agent");
        // The body is placed before the agent is added, so that the agent starts out at this
        // position.
        body.GetTransform().SetPosition(position);
        return body.Add<NavAgent>();
    }

    static Vector3 PositionOf(const NavAgent& agent) { return agent.GetTransform().Position(); }

    /// The places that the agent passes on its way.
    Bounds Walk(NavAgent& agent, Vector3 destination, float seconds = 40)
    {
        Bounds passed;
        EXPECT_TRUE(agent.SetDestination(destination));
        // Runs each time RunUntil asks, so the bounds grow along the way. The distance is read
        // only when no search is pending, as it belongs to a path that has been found.
        const auto arrived = [&] {
            passed.Include(PositionOf(agent));
            return !agent.IsPathPending() && agent.RemainingDistance() < 0.02f;
        };
        EXPECT_TRUE(RunUntil(arrived, seconds)) << "stuck " << agent.RemainingDistance() << " m before the end";
        return passed;
    }

    Navigation& navigation = Use<Navigation>();
};

TEST_F(NavigationTest, ACrowdCrossesASquareAndClimbsNarrowStepsToADeck)
{
    // The deck begins at z = 12, 0.8 m up. Three steps of 0.2 m lead to it from z = 11.1, and the
    // walls beside them leave a gap of 1.25 m, so the whole crowd has to share one narrow stair.
    LoadBlocks(R"(block(0, 0, 50, 60, 0), block(0, 20, 20, 16, 0.8, { area = 4 }),
                  block(0, 11.25, 1.2, 0.3, 0.2), block(0, 11.55, 1.2, 0.3, 0.4), block(0, 11.85, 1.2, 0.3, 0.6),
                  wall(-0.65, 11.5, 0.05, 1), wall(0.65, 11.5, 0.05, 1), wall(0, 0, 4, 4))");
    std::vector<std::pair<NavAgent*, Vector3>> crowd;
    for (int i = 0; i < 88; ++i) {
        // Eleven columns from -5 to 5 and eight rows. The goals are mirrored in x, so paths cross,
        // and the rearmost row goes deepest: agent 0 walks from {-15, 0, -25} to {8, 0.8, 26.5}.
        const auto column = static_cast<float>(i % 11 - 5);
        const auto row = static_cast<float>(i / 11);
        NavAgent& agent = AddAgent({column * 3, 0, -25 + row * 2});
        // Priorities run from 1 to 50; for agent 8, 56 % 50 is 6, which gives 7.
        agent.avoidancePriority = 1 + i * 7 % 50;
        agent.avoidance = static_cast<AvoidanceQuality>(1 + i % 4);
        crowd.emplace_back(&agent, Vector3{-column * 1.6f, 0.8f, 26.5f - row * 1.6f});
        ASSERT_TRUE(agent.SetDestination(crowd.back().second));
    }
    const auto onTheWay = [&] {
        return std::ranges::count_if(
            crowd, [](auto& entry) { return Distance(PositionOf(*entry.first), entry.second) > 0.3f; });
    };
    EXPECT_TRUE(RunUntil([&] { return onTheWay() == 0; }, 150, 1.0f / 30)) << onTheWay() << " have not arrived";
}

TEST_F(NavigationTest, AgentsWhoMeetPassEachOtherWithoutTouching)
{
    LoadBlocks("block(0, 0, 24, 24, 0)");
    NavAgent& one = AddAgent({-5, 0, 3});
    NavAgent& other = AddAgent({5, 0, 3});
    one.SetDestination({5, 0, 3});
    other.SetDestination({-5, 0, 3});
    float nearest = Infinity;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        nearest = std::min(nearest, Distance(PositionOf(one), PositionOf(other)));
    }
    // A tenth of the two radii is allowed as overlap while they squeeze by.
    EXPECT_GT(nearest, 0.9f * (one.radius + other.radius));
    EXPECT_TRUE(Near(PositionOf(one), {5, 0, 3}, 0.02f));
    EXPECT_GT(one.GetTransform().Forward().x, 0.9f);
}

TEST_F(NavigationTest, AnAgentWalksStraightAcrossTilesAtItsSpeed)
{
    LoadBlocks("block(0, 0, 80, 80, 0)");
    NavAgent& agent = AddAgent({-30, 0, -20});
    agent.speed = 4;
    const double start = Time::Now();
    Walk(agent, {30, 0, 25});
    // 60 m by 45 m is 75 m in a straight line. At 4 m/s the margin of 1.5 s stands for 6 m, so a
    // longer detour along tile borders would fail.
    EXPECT_NEAR(Time::Now() - start, 75.0 / 4, 1.5);
}

TEST_F(NavigationTest, NobodyGetsStuckBetweenRoundCoordinatesAmongWallsAndSeams)
{
    LoadBlocks(R"(block(0, 0, 60, 60, 0, { area = 3 }), block(0, 0, 4, 60, 0), block(0, 8, 60, 4, 0),
                  wall(8, 0, 4, 4), wall(-12.8, -12.8, 3, 9), wall(10, -16, 20, 0.1))");
    NavAgent& agent = AddAgent({0, 0, 0});
    agent.speed = 4;
    agent.SetAreaCost(3, 2);
    RandomNumbers random;
    // Stops at the first failure, since later trips would start from wherever the agent got stuck.
    for (int trip = 0; trip < 150 && !HasFailure(); ++trip) {
        Vector3 destination = agent.PathEnd();
        // Changes either x (index 0) or z (index 2) to a multiple of 3.2 between -25.6 and 25.6.
        // The point may lie in a wall, as {9.6, 0, 0} does; the next trip then goes on from the
        // path's real end.
        destination[random.Range(0, 2) * 2] = static_cast<float>(random.Range(-8, 9)) * 3.2f;
        Walk(agent, destination);
        EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    }
}

TEST_F(NavigationTest, TheOwnCostOfAnAreaChangesOnlyThatAgentsRoute)
{
    // The path lies flush on the lawn, in a U.
    LoadBlocks(R"(block(0, 0, 30, 30, 0, { area = 3 }),
                  block(-8, 4, 3, 11, 0), block(8, 4, 3, 11, 0), block(0, 8, 19, 3, 0))");
    NavAgent& careful = AddAgent({-8, 0, 0});
    careful.SetAreaCost(3, 10);
    // Straight ahead lie 13 m of lawn, which cost 130 at a price of 10. The way round by the U is
    // about 30 m at a price of 1, and its far side starts at z = 6.5.
    EXPECT_GT(Walk(careful, {8, 0, 0}).max.z, 6);

    NavAgent& hasty = AddAgent({-8, 0, -1});
    hasty.SetAreaCost(3, 1);
    EXPECT_LT(Walk(hasty, {8, 0, -1}).max.z, 2);

    // The new price counts from the next destination on, without a new agent or mesh.
    careful.SetAreaCost(3, 1);
    EXPECT_LT(Walk(careful, {-8, 0, 0}).max.z, 3);
    // The mask has one bit per area. With only area 0 allowed, the lawn right under the point is
    // passed over for the edge of the path.
    EXPECT_TRUE(Near(*navigation.Sample({0, 0, 4}, 5, 1 << 0), {0, 0, 6.5f}, 0.3f));
}

TEST_F(NavigationTest, ATiltedMeshIsARampAndALargeParkIsCrossedFromCornerToCorner)
{
    // A slab of 8 m tilted by 14.5 degrees rises 8 * sin(14.5) = 2 m, from the ground to the top
    // of the block at z = 182.
    LoadBlocks(R"(block(0, 0, 400, 400, 0), block(180, 187, 10, 10, 2),
                  Object "Ramp" { position = {180, 1, 178.3}, rotation = {-14.5, 0, 0},
                                  NavSurface { mesh = Box { size = {3, 0.02, 8} } } })");
    NavAgent& agent = AddAgent({-190, 0, -170});
    agent.speed = 8;
    // About 514 m at 8 m/s take some 64 s, more than the usual limit of 40.
    Walk(agent, {180, 2, 187}, 100);
    EXPECT_TRUE(Near(PositionOf(agent), {180, 2, 187}, 0.03f));
}

TEST_F(NavigationTest, NoFloorIsLeftInsideAMeshThatIsNotWalkable)
{
    // The tower reaches from y = -4 to 4, so the ground runs through its inside. The sample's
    // reach of 1.5 stays short of the sides at 2 m, and any floor it found would be inside.
    LoadBlocks(R"(block(0, 0, 20, 20, 0),
                  Object "Tower" { NavSurface { mesh = Box { size = {4, 8, 4} }, walkable = false } })");
    EXPECT_FALSE(Use<Navigation>().Sample({0, 0, 0}, 1.5f));
    EXPECT_TRUE(Use<Navigation>().Sample({3, 0, 0}, 0.2f));
}

TEST_F(NavigationTest, TheConfigurationGivesTheGeneralAreaCosts)
{
    // The fixture's `navigation` was bound before this restart, so the service is fetched anew
    // below.
    Restart();
    DefineFile("costs.lua", "return { navigation = { areaCosts = { { area = 3, cost = 4 } } } }");
    Use<Config>().Overlay("costs.lua");
    EXPECT_EQ(AddAgent({}).AreaCost(3), 4);
    // An area that the configuration does not list keeps a cost of 1.
    EXPECT_EQ(Use<Navigation>().AreaCost(0), 1);
}

TEST_F(NavigationTest, ASceneThatIsAddedJoinsTheMeshOverSeveralFramesAndLeavesWithIt)
{
    LoadBlocks("block(0, 0, 10, 10, 0)");
    // Starts half a metre up, to show that the agent is set down on the floor.
    NavAgent& agent = AddAgent({0, 0.5f, 0});
    EXPECT_TRUE(agent.IsOnMesh());
    EXPECT_TRUE(Near(PositionOf(agent), {0, 0, 0}, 0.01f));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    // The ground ends at x = 5, so the path leads only as far as that.
    agent.SetDestination({25, 0, 0});
    RunFor(1);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);

    // The annex begins at x = 5, flush with the first block. The agent gets no new destination: it
    // has to take up the longer path by itself.
    LoadBlocks("Object 'Annex' { block(45, 0, 80, 40, 0) }");
    Step();
    EXPECT_TRUE(navigation.IsBuilding());
    EXPECT_TRUE(RunUntil([&] { return Distance(PositionOf(agent), {25, 0, 0}) < 0.1f; }, 30));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);

    Destroy(Get("Annex"));
    RunFor(1);
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, AGentleSceneBringsItsTilesAsItWakesAndAReadiedOneTakesThemAsItGoes)
{
    LoadBlocks("block(0, 0, 60, 20, 0)");
    DefineFile("scenes/Deck.lua",
               "return Object 'Deck' { NavSurface { center = {10, 0.4, 0}, size = {30, 0.8, 10} } }");
    RunFor(1);
    ASSERT_FALSE(navigation.IsBuilding());
    // From y = 1 the sample reaches both the deck at 0.8 and the ground at 0 and takes the nearer.
    // If there is no floor at all it yields -1, which neither expectation accepts.
    const auto deckHeight = [&](float x) { return navigation.Sample({x, 1, 0}, 1.5f).value_or(Vector3::One * -1).y; };

    const std::shared_ptr<const SceneRequest> request = Use<Scenes>().Load("Deck", LoadMode::Add, Pace::Gentle);
    ASSERT_TRUE(RunUntil([&] { return request->done; }));
    // The request is done only after its tiles are in, so no building is left over.
    EXPECT_FALSE(navigation.IsBuilding());
    for (const float x : {-4.0f, 10.0f, 24.0f})
        EXPECT_NEAR(deckHeight(x), 0.8f, 0.05f) << x;

    int framesReadying = 0;
    // Each call does a share of the work and returns true when all is ready, so it has to be
    // repeated frame by frame.
    for (; !Use<Scenes>().PrepareUnload("Deck", Pace::Gentle); ++framesReadying)
        Step();
    EXPECT_GT(framesReadying, 2) << "a tile a frame";
    // A change after the readying spoils what was built ahead for the tiles that it touches, and only for those.
    LoadBlocks("wall(24, 0, 2, 2)");
    Use<Scenes>().UnloadNow("Deck");
    // Only the tiles at the new wall remain to be built. At x = -4 and 10 the ground is back at
    // once, before another frame has run.
    EXPECT_TRUE(navigation.IsBuilding());
    EXPECT_NEAR(deckHeight(-4), 0, 0.05f);
    EXPECT_NEAR(deckHeight(10), 0, 0.05f);
    RunFor(1);
    EXPECT_FALSE(navigation.IsBuilding());
    EXPECT_FALSE(navigation.Sample({24, 0, 0}, 0.5f));
    EXPECT_NEAR(deckHeight(20), 0, 0.05f);
}

TEST_F(NavigationTest, SamplesRaysAndPathsKeepOutOfWallsAndSolidDecks)
{
    LoadBlocks("block(0, 0, 24, 24, 0), wall(0, 0, 6, 6), block(8, 8, 6, 6, 2.5, { shape = 'Cylinder' })");
    // The wall reaches 3 m from its middle, so a reach of 2.5 finds no floor outside it.
    EXPECT_FALSE(navigation.Sample({0, 0, 0}, 2.5f));
    EXPECT_FALSE(navigation.Sample({8, 0, 8}, 2));
    // The floor is 0.5 m below, farther than the reach of 0.4.
    EXPECT_FALSE(navigation.Sample({-6, 0.5f, 0}, 0.4f));
    EXPECT_FALSE(navigation.Sample({std::nanf(""), 0, 0}, 1));
    const Vector3 beside = navigation.Sample({-2, 0, 0}, 2).value();
    EXPECT_TRUE(Near(beside, {-3.3f, 0, 0}, 0.2f));

    const NavRay ray = navigation.Raycast({-8, 0, 0}, {8, 0, 0});
    EXPECT_TRUE(ray.blocked);
    EXPECT_NEAR(ray.distance, 8 - 3.3f, 0.2f);
    // `beside` lies right on the mesh's edge. A ray that ends or begins there must not count as
    // blocked.
    EXPECT_FALSE(navigation.Raycast({-8, 0, 1}, beside).blocked);
    EXPECT_FALSE(navigation.Raycast(beside, {-8, 0, 1}).blocked);
    EXPECT_FALSE(navigation.Raycast({0, 0, -5}, {0, 0, -9}).blocked) << "along the seam of two tiles";
    EXPECT_FALSE(navigation.Raycast({0, 0, -5}, {3, 0, -9}).blocked);
    EXPECT_FALSE(navigation.Raycast({0, 0, -5}, {-3, 0, -9}).blocked);

    const NavPath around = navigation.FindPath({-8, 0, 1}, {8, 0, 1});
    EXPECT_EQ(around.status, PathStatus::Complete);
    // Start, two corners of the wall and the end.
    EXPECT_GE(around.corners.size(), 4u);
    // Nothing leads up to the cylinder's top, so the path ends short of it; at x = 500 there is no
    // mesh to aim for at all.
    EXPECT_EQ(navigation.FindPath({-8, 0, 0}, {8, 2.5f, 8}).status, PathStatus::Partial);
    EXPECT_EQ(navigation.FindPath({-8, 0, 0}, {500, 0, 0}).status, PathStatus::Invalid);
}

TEST_F(NavigationTest, ASwitchedObstacleBlocksPathsButLeavesTheFloorUnderWhoeverIsThere)
{
    LoadBlocks("block(0, 0, 24, 24, 0), Object 'Ride' { NavObstacle { radius = 4, enabled = false } }");
    // Stands within the obstacle's radius of 4 when it is switched on. It must keep its footing
    // and walk out, not lose the mesh.
    NavAgent& caught = AddAgent({1, 0, 0});
    NavAgent& passer = AddAgent({-8, 0, 0.5f});
    Get<NavObstacle>().SetEnabled(true);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_TRUE(caught.IsOnMesh());
    }
    EXPECT_GT(PositionOf(caught).Length(), 3.9f);
    Walk(caught, {8, 0, -6});
    EXPECT_TRUE(navigation.Raycast({-8, 0, 0}, {8, 0, 0}).blocked);
    // From z = 0.5 the way round the circle has to swing out to about 4; once the obstacle is off,
    // the passer walks straight again.
    EXPECT_GT(Walk(passer, {8, 0, 0.5f}).Size().z, 3.3f);

    Get<NavObstacle>().SetEnabled(false);
    Step(3);
    EXPECT_LT(Walk(passer, {-8, 0, 0.5f}).Size().z, 1);
}

TEST_F(NavigationTest, AMovingObstacleShovesAgentsAsideAndBlocksPathsOnceItRests)
{
    LoadBlocks(
        "block(0, 0, 24, 24, 0), Object 'Car' { position = {-6, 0, 0}, NavObstacle { shape = 'Box', size = 2 } }");
    NavAgent& agent = AddAgent({0, 0, 0.2f});
    Transform& car = Get<Transform>("Car");
    for (int frame = 0; frame < 360; ++frame) {
        car.Translate({FrameTime, 0, 0});
        Step();
    }
    EXPECT_GT(PositionOf(agent).Length(), 1.1f);
    // While the car moves the floor under it stays in the mesh, and agents are only pushed. After
    // a rest it is cut out; the reach of 0.9 stays within the car's half width of 1.
    EXPECT_TRUE(navigation.Sample(car.Position(), 0.1f));
    RunFor(1.2f);
    EXPECT_FALSE(navigation.Sample(car.Position(), 0.9f));
}

TEST_F(NavigationTest, AnAgentThatDoesNotCarryItsBodyIsMovedByHandAndFollowsOnlyJumps)
{
    LoadBlocks("block(0, 0, 24, 24, 0), wall(3, 0, 1, 8)");
    NavAgent& agent = AddAgent({0, 0, 0});
    agent.updatePosition = false;
    agent.SetDestination({-5, 0, 0});
    RunFor(1);
    // The agent walks on along its path while the body stays put.
    EXPECT_LT(agent.NextPosition().x, -1);
    EXPECT_NEAR(PositionOf(agent).x, 0, 1e-4f);

    // The wall begins at x = 2.5 and the mesh 0.3 before it, so the agent is held at 2.2. Moving
    // the body itself, as below, is a jump and crosses the wall.
    agent.SetNextPosition({2.9f, 0, 0});
    EXPECT_NEAR(agent.NextPosition().x, 2.2f, 0.2f) << "the wall is in the way";
    agent.GetTransform().SetPosition({8, 0, 0});
    EXPECT_TRUE(Near(agent.NextPosition(), {8, 0, 0}, 0.01f));

    agent.updatePosition = true;
    agent.SetStopped(true);
    RunFor(1);
    // Taken after a second, when the agent has come to rest; from then on it may not drift at all.
    const Vector3 standing = PositionOf(agent);
    RunFor(1);
    EXPECT_EQ(PositionOf(agent), standing);
    agent.SetStopped(false);
    // The destination set at the start has outlasted the jump and the stop.
    EXPECT_TRUE(RunUntil([&] { return Distance(PositionOf(agent), {-5, 0, 0}) < 0.1f; }, 20));

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath() || agent.SetDestination({}));
}

TEST_F(NavigationTest, SearchesWaitTheirTurnWhenTheBudgetIsSpent)
{
    LoadBlocks("block(0, 0, 24, 24, 0)");
    // Waits for the mesh, so that the frames below show only the searches.
    ASSERT_TRUE(RunUntil([&] { return !navigation.IsBuilding(); }));
    navigation.SetSearchStepsPerFrame(1);
    NavAgent& restless = AddAgent({-8, 0, 0});
    NavAgent& patient = AddAgent({-8, 0, 4});
    patient.SetDestination({8, 0, 4});
    // One agent asks anew each frame while the budget is a single step. The patient one must still
    // get its turn by the second frame, so renewed requests cannot push it back for good.
    for (const float z : {0.0f, 1.0f}) {
        EXPECT_TRUE(patient.IsPathPending());
        restless.SetDestination({8, 0, z});
        Step();
    }
    EXPECT_FALSE(patient.IsPathPending());
    EXPECT_NEAR(patient.RemainingDistance(), 16, 0.5f);
}

} // namespace
} // namespace engine
