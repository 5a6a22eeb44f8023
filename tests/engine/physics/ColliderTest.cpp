/*
 * Checks casts, overlaps, trigger messages and a free rigid body on scenes loaded from Lua. Casts
 * and overlaps are asked directly and see moved objects without a step, whereas trigger messages
 * and falling need frames to pass. Listeners write what they hear into a shared diary, which the
 * fixture empties on reading, so each expectation covers only the news since the last one.
 */
#include "engine/physics/Casts.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Diary {
    std::vector<std::string> lines;
};

// Writes its own name first, so a line shows which side was told.
struct Doorman : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override { Use<Diary>().lines.push_back(Name() + " + " + other.Name()); }
    void OnTriggerLeave(Collider& other) override { Use<Diary>().lines.push_back(Name() + " - " + other.Name()); }
};

struct Colliders : SceneTest {
    std::vector<std::string> News()
    {
        // Messages come while stepping, so frames must pass before the diary is read.
        Step(2);
        return std::exchange(Use<Diary>().lines, {});
    }
};

// The second box reaches from x = -3 to 1 before its turn, which carries x to -z and puts it
// between z = 9 and 13. The sphere takes the largest scale, 2, for a radius of 1. The mesh is
// mirrored in x, which must not turn its normals inwards.
TEST_F(Colliders, CastsMeetEveryShapeAtItsScaledAndTurnedSurface)
{
    // Each has its near side at z = 9.
    for (const char* shape : {"scale = { 1, 1, 2 }, BoxCollider {}",
                              "rotation = { 0, 90, 0 }, BoxCollider { size = { 4, 1, 1 }, center = { -1, 0, 0 } }",
                              "scale = { 2, 1, 1 }, SphereCollider {}", "CapsuleCollider { radius = 1, height = 5 }",
                              "rotation = { 90, 0, 0 }, CapsuleCollider { radius = 0.2 }",
                              "scale = { -3, 1, 2 }, MeshCollider { mesh = Box { size = 1 } }"}) {
        SCOPED_TRACE(shape);
        Restart();
        Load(fmt::format("return {{ Object 'Target' {{ position = {{ 0, 0, 10 }}, {} }} }}", shape));
        for (const float radius : {0.0f, 0.3f}) {
            const auto hit = Physics::SphereCast({}, radius, 100);
            ASSERT_TRUE(hit);
            // The distance is how far the sphere's centre travels, so it falls short of the
            // surface by the radius; the hit point lies on the surface itself.
            EXPECT_NEAR(hit->distance, 9 - radius, 1e-3f);
            EXPECT_TRUE(Near(hit->point, {0, 0, 9}, 2e-3f));
            EXPECT_TRUE(Near(hit->normal, Vector3::Back, 2e-3f));
            EXPECT_FALSE(Physics::SphereCast({}, radius, 8.9f - radius));
            EXPECT_FALSE(Physics::SphereCast({{0, 0, 9.1f}}, radius, 100)) << "starts inside, radius " << radius;
        }
    }
}

TEST_F(Colliders, ASphereCatchesAnEdgeThatARayPasses)
{
    Load("return { Object 'Post' { position = { 0.8, 0, 10.5 }, BoxCollider {} } }");
    EXPECT_FALSE(Physics::Raycast({}));
    const auto hit = Physics::SphereCast({}, 0.5f, 100);
    ASSERT_TRUE(hit);
    // The edge is 0.3 m beside the path at z = 10. A sphere of 0.5 touches it when its centre is
    // sqrt(0.25 - 0.09) = 0.4 before it, and the normal points from the edge to the centre.
    EXPECT_NEAR(hit->distance, 10 - 0.4f, 1e-3f);
    EXPECT_TRUE(Near(hit->normal, {-0.6f, 0, -0.8f}, 2e-3f));
}

TEST_F(Colliders, QueriesKeepToTheirFilterAndSeeMovesAtOnce)
{
    Load(R"(return {
        Object "Far" { position = { 0, 0, 9 }, layer = 7, BoxCollider {} },
        Object "Near" { position = { 0, 0, 6 }, BoxCollider {} },
        Object "Area" { position = { 0, 0, 4 }, BoxCollider { isTrigger = true } },
        Object "Off" { position = { 0, 0, 2 }, BoxCollider { enabled = false } } })");
    // Strings the names together in the order of the hits, nearest first, so one comparison checks
    // both choice and order.
    const auto along = [](CastFilter filter) {
        std::vector<CastHit> hits;
        Physics::RaycastAll({}, Infinity, hits, filter);
        std::string names;
        for (const CastHit& hit : hits)
            names += hit.collider->Name();
        return names;
    };
    EXPECT_EQ(along({}), "NearFar");
    EXPECT_EQ(along({.includeTriggers = true}), "AreaNearFar");
    EXPECT_EQ(along({.layers = LayerMask::Of({Layer{7}})}), "Far");
    // No step follows: the query itself has to pick up the move.
    Get("Far").GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(along({}), "FarNear");

    Refs<Collider> found;
    Physics::OverlapSphere({0, 0, 7}, 0.6f, found);
    EXPECT_EQ(found, Refs<Collider>{Get<Collider>("Near")});
    // The box's edge is at {0.5, 6.5}, about 0.71 from the centre and thus out of reach, though
    // the sphere's own bounding box overlaps it.
    Physics::OverlapSphere({1, 0, 7}, 0.6f, found);
    EXPECT_TRUE(found.empty()) << "only the boxes around the two overlap";
    EXPECT_TRUE(Near(Get<Collider>("Off").WorldBounds().max, {0.5f, 0.5f, 2.5f}));
}

TEST_F(Colliders, NeitherAZeroScaleNorANanReachesTheLibrary)
{
    Load(R"(return { Object "Flat" { position = { 5, 0, 0 }, scale = 0, BoxCollider {}, SphereCollider {} },
                     Object "Lost" { position = { 0, 0, 3 }, BoxCollider {} } })");
    Get("Lost").GetTransform().SetLocalPosition({std::nanf(""), 0, 0});
    EXPECT_FALSE(Physics::Raycast({}));
    EXPECT_FALSE(Physics::Raycast({{std::nanf(""), 0, 0}}));
    EXPECT_FALSE(Physics::Raycast({{}, Vector3::Zero}));
    // One complaint for the object, however many queries were made.
    EXPECT_EQ(log.TakeErrors("Lost"), 1);
}

TEST_F(Colliders, TriggersTellBothSidesOfEachEnteringAndLeaving)
{
    Register<Doorman>();
    Load(R"(return {
        Object "B" { position = { 50, 0, 0 }, BoxCollider { isTrigger = true, size = 4 }, Doorman {} },
        Object "A" { BoxCollider { isTrigger = true, size = 4 }, Doorman { enabled = false } },
        Object "Walker" { CapsuleCollider {}, Doorman {} } })");
    Object& walker = Get("Walker");
    // A's own listener is disabled, so only the walker tells of the meeting.
    EXPECT_THAT(News(), ElementsAre("Walker + A"));
    walker.GetTransform().Translate({1, 0, 0});
    EXPECT_THAT(News(), IsEmpty());
    walker.GetTransform().SetPosition({50, 0, 0});
    // Leaving the old trigger is told before entering the new one.
    EXPECT_THAT(News(), ElementsAre("Walker - A", "B + Walker", "Walker + B"));

    // Switching off and on inside B brings no news, yet the leaving below is still told to both
    // sides.
    walker.SetActive(false);
    EXPECT_THAT(News(), IsEmpty());
    walker.SetActive(true);
    EXPECT_THAT(News(), IsEmpty());
    Get("B").GetTransform().Translate({0, 0, 9});
    EXPECT_THAT(News(), ElementsAre("B - Walker", "Walker - B"));

    Get("A").GetTransform().SetPosition({50, 0, 0});
    EXPECT_THAT(News(), ElementsAre("Walker + A"));
    // A destroyed trigger sends no message of leaving.
    Destroy(Get("A"));
    EXPECT_THAT(News(), IsEmpty());
}

TEST_F(Colliders, AFreeBodyFallsLandsSleepsJumpsAndIsStoppedByAWall)
{
    // The same run on a box and on a mesh, since the body has to land and rest alike on both.
    for (const char* ground :
         {"BoxCollider { size = { 40, 2, 40 } }", "MeshCollider { mesh = Box { size = { 40, 2, 40 } } }"}) {
        SCOPED_TRACE(ground);
        Restart();
        Load(fmt::format(R"(return {{
            Object "Ground" {{ position = {{ 0, -1, 0 }}, {} }},
            Object "Wall" {{ position = {{ 4, 0, 0 }}, BoxCollider {{ size = {{ 1, 9, 9 }} }} }},
            Object "Walker" {{ position = {{ 0, 9, 0 }}, CapsuleCollider {{}},
                RigidBody {{ mass = 10, freezeRotation = true }} }} }})",
                         ground));
        RigidBody& body = Get<RigidBody>();
        Transform& walker = body.GetTransform();
        Step(50, 0.02f);
        // 50 steps of 0.02 s are one second of free fall, 9.81 / 2 m.
        EXPECT_NEAR(walker.Position().y, 9 - 9.81f / 2, 0.05f);
        ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
        EXPECT_TRUE(Near(walker.Position(), {0, 1, 0}, 0.01f));

        // 40 on a mass of 10 gives 4 m/s and a rise of 16 / 19.62 = 0.82 m. The body was asleep,
        // so the impulse must also wake it.
        body.AddImpulse({0, 40, 0});
        ASSERT_TRUE(RunUntil([&] { return body.Velocity().y < 0; }));
        EXPECT_NEAR(walker.Position().y, 1 + 4 * 4 / (2 * 9.81f), 0.03f);

        walker.SetPose({1, 1, 0}, Quaternion::Euler(0, 70, 0));
        for (int step = 0; step < 150; ++step) {
            body.AddForce({200, 0, 0});
            Step(1, 0.02f);
        }
        // The wall's face is at x = 3.5 and the capsule's radius 0.5, so the centre stops at 3.
        // The frozen rotation must keep the 70 degrees despite the push.
        EXPECT_TRUE(Near(walker.Position(), {3, 1, 0}, 0.02f));
        EXPECT_TRUE(NearRotation(walker.Rotation(), Quaternion::Euler(0, 70, 0)));
    }
}

} // namespace
