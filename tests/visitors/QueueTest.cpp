/*
 * Tests a waiting line on a navigation mesh: where its places lie, who counts as its head and what
 * happens when somebody leaves. Open builds the queue, the floor and the agents; the tests then
 * enqueue agents, let time run so that they walk, and read their destinations and avoidance
 * priorities.
 */
#include "support/SceneTest.h"
#include "visitors/poi/ShopPOI.h"
#include "visitors/queues/AgentQueue.h"

using namespace engine;

namespace {

/// A floor that ends at z = 0, where the queue's target is, and agents "1" to "8" of radius 0.5, ever farther away.
struct QueueTest : SceneTest {
    void Open(std::string_view fields = {})
    {
        Load(fmt::format(R"(
            local scene = {{ Object "Queue" {{ AgentQueue {{ {} }}, ShopPOI {{}} }},
                Object "Floor" {{ NavSurface {{ size = {{ 40, 1, 20 }}, center = {{ 0, -0.5, -10 }} }} }} }}
            for i = 1, 8 do
                table.insert(scene, Object(tostring(i)) {{ position = {{ 2 * i, 0, -9 }}, NavAgent {{ radius = 0.5 }} }})
            end
            return scene)",
                         fields));
        queue = Get<AgentQueue>();
        Step();
    }

    NavAgent& Agent(int number) { return Get<NavAgent>(std::to_string(number)); }

    Ref<AgentQueue> queue;
};

TEST_F(QueueTest, AgentsLineUpFromTheEdgeOfTheMeshAndTheRestBehindTheLast)
{
    Open();
    // They join farthest first, and agent 1 twice. The length of 8 and agent 1 at the head show
    // that a repeat is ignored and that distance decides the order.
    for (const int number : {8, 7, 6, 5, 4, 3, 2, 1, 1})
        queue->Enqueue(Agent(number).GetObject());
    EXPECT_EQ(queue->Length(), 8);
    EXPECT_FLOAT_EQ(Get<ShopPOI>().POIAttractiveness(), 20);
    EXPECT_EQ(queue->Head(), &Agent(1).GetObject());

    RunFor(26, 0.05f);
    const float front = queue->QueueHeadPosition().z;
    EXPECT_NEAR(front, -0.3f, 0.15f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(Agent(i + 1).Destination().z, front - 1.55f * static_cast<float>(i), 0.01f);
        EXPECT_EQ(Agent(i + 1).avoidancePriority, i);
    }
    // The seventh is sent to 0.55 behind where the sixth stands at the moment, not behind the
    // place the sixth is heading for.
    EXPECT_NEAR(Agent(7).Destination().z, Agent(6).GetTransform().Position().z - 0.55f, 0.1f);
}

TEST_F(QueueTest, TheNextIsNotTheHeadUntilTheLeaverHasWalkedOff)
{
    Open("orderAgentsBasedOnDistance = false");
    for (const int number : {3, 1, 2})
        queue->Enqueue(Agent(number).GetObject());
    RunFor(15, 0.05f);
    queue->Dequeue(Agent(5).GetObject());
    EXPECT_EQ(queue->Head(), &Agent(3).GetObject());

    queue->Dequeue(Agent(3).GetObject());
    EXPECT_EQ(Agent(3).avoidancePriority, 50);
    RunFor(6, 0.05f);
    EXPECT_EQ(queue->Head(), nullptr);

    // The leaver has not moved yet, so nobody is head. Once it walks off, agent 1 is passed over
    // as inactive and agent 2 moves up.
    Agent(1).GetObject().SetActive(false);
    Agent(3).SetDestination({9, 0, -2});
    RunFor(1);
    EXPECT_EQ(queue->Head(), &Agent(2).GetObject());
    EXPECT_NEAR(Agent(2).Destination().z, queue->QueueHeadPosition().z, 0.01f);
}

TEST_F(QueueTest, WithoutRoomForALineItWarnsOnceAndUsesItsTarget)
{
    // Both corners are the queue itself, so the line has no length. Two agents join, yet only one
    // warning may come.
    Open(R"(queueCornerPoints = { "/Queue", "/Queue" })");
    queue->Enqueue(Agent(1).GetObject());
    queue->Enqueue(Agent(2).GetObject());
    EXPECT_EQ(queue->QueueHeadPosition(), Vector3::Zero);
    EXPECT_EQ(log.TakeWarnings("no room for a line"), 1);
}

} // namespace
