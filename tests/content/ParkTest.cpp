/*
 * Loads the park, or single pieces of its scenery, and asks the navigation mesh what a visitor on
 * foot can reach. The first test walks from ride to ride, waits until the full ride has replaced
 * its proxy and compares the two. The others build small scenes of their own and look at the decor
 * rides behind their ropes and at the points the crowd heads for. A reachable goal needs a
 * complete path that also ends close to it.
 */
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "flow/rides/RideMetaObject.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"
#include "world/streaming/ChunkComponents.h"

using namespace engine;

namespace {

constexpr NavAreaMask Paving = 1;

class Park : public SceneTest {
protected:
    static bool PavingLeads(Vector3 from, Vector3 to)
    {
        // A complete path may still end at the nearest walkable spot, so its last corner must lie
        // within half a metre of the goal. The corners are read only once the status is known to
        // be complete.
        const NavPath path = Use<Navigation>().FindPath(from, to, Paving);
        return path.status == PathStatus::Complete && Distance(path.corners.back(), to) < 0.5f;
    }

    /// Both must be there for a proxy to be any use: that it is cheap, and that the ride does not grow as it loads.
    static void ExpectLikeness(const Object& proxy, const rides::Ride& ride)
    {
        const MeshRenderer& standIn = *proxy.FindComponent<MeshRenderer>();
        EXPECT_LT(standIn.mesh->Data().TriangleCount(), 4'000u);
        // The bounds of the drawn parts are joined into one box. If that reaches up to 20 m, the
        // proxy has to reach above 12 m.
        Bounds whole;
        for (const MeshRenderer* part : ride.FindAllInChildren<MeshRenderer>())
            whole.Include(part->WorldBounds());
        EXPECT_GT(standIn.WorldBounds().max.y, 0.6f * whole.max.y);
    }
};

TEST_F(Park, EveryRideCanBeWalkedToAndIsInRangeAtItsSpawnPose)
{
    // Has to be defined before Master is loaded, so that the GUI scene comes up empty.
    DefineFile("scenes/GUI.lua", "return {}");
    ASSERT_TRUE(Use<Scenes>().LoadNow("Master"));
    RunFor(1);
    Transform& walker = Get("Walker").GetTransform();
    const Vector3 gate = walker.Position();
    const auto& registrar = rides::ActiveRideRegistrar::Instance();

    for (const RideMeta& meta : RideMetaObjectList::Load()) {
        SCOPED_TRACE(meta->RideName());
        EXPECT_TRUE(PavingLeads(gate, meta->SpawnPosition()));

        // Fetched before the walker moves, while the proxy still stands for the ride; the wait
        // below then sees it switched off.
        const Object& proxy = *Get<ProxyObjectLoader>("Inner plot " + meta->RideName()).ProxyObject();
        walker.SetPosition(meta->SpawnPosition());
        ASSERT_TRUE(RunUntil([&] {
            // The ride visited before may still be in range for some frames, hence the comparison
            // of names.
            const rides::Ride* inRange = registrar.NextRideInRange();
            return inRange && inRange->Name() == meta->RideName() && !proxy.IsActive();
        }));
        const rides::Ride& ride = *registrar.NextRideInRange();
        // Only the turn about the vertical counts, not the pitch of the view. The angle below does
        // include a difference in height: 0.4 m over 20 m already makes more than one degree.
        const Vector3 ahead = Quaternion::Euler({0, meta->SpawnRotation().y, 0}) * Vector3::Forward;
        EXPECT_LT(Angle(ahead, ride.GetTransform().Position() - meta->SpawnPosition()), 1);
        ExpectLikeness(proxy, ride);
    }
}

TEST_F(Park, TheDecorRidesGoOverTheTopByThemselvesBehindTheirRopes)
{
    for (const auto& [file, arm] : {std::pair{"booster", "Arm"}, {"frostbird", "Bird"}}) {
        SCOPED_TRACE(file);
        Restart();
        Load(fmt::format(R"(return {{ require("kit.decor").place("{}", {{}}),
            Object "Ground" {{ NavSurface {{ size = {{ 40, 1, 40 }}, center = {{ 0, -0.5, 0 }} }} }} }})",
                         file));
        const Transform& pose = Get<rides::MotorRideElement>(arm).GetTransform();
        EXPECT_TRUE(RunUntil([&] { return pose.Up().y < -0.99f; }, 40, 1.0f / 20));
        const Transform& steps = Get("Entry steps").GetTransform();
        // From four metres before the steps to one metre beyond their origin and one up. The ropes
        // must keep this path from being complete.
        const NavPath path =
            Use<Navigation>().FindPath(steps.TransformPoint({0, 0, -4}), steps.TransformPoint({0, 1, 1}));
        EXPECT_NE(path.status, PathStatus::Complete);
    }
}

TEST_F(Park, NoneOfTheCrowdsPointsIsShutInByTheScenery)
{
    for (const auto& [name, grounds, gate] : {std::tuple("square", "square.grounds(), square.surroundings()", -45.0f),
                                              std::tuple("ring", "ring.grounds()", -80.0f)}) {
        Restart();
        Load(fmt::format("local {0} = require 'kit.park.{0}' return {{ {1}, {0}.site:crowd() }}", name, grounds));
        Step();
        // Each point is tried from the gate, which lies on the z axis at the distance given for
        // its grounds.
        for (const Transform* point : Get("Crowd points").GetTransform().ChildrenSnapshot()) {
            const Vector3 at = point->Position();
            const NavPath path = Use<Navigation>().FindPath({0, 0, gate}, at);
            EXPECT_TRUE(path.status == PathStatus::Complete && Distance(path.corners.back(), at) < 1)
                << name << ": " << point->Name() << " at " << at.x << ", " << at.z;
        }
    }
}

} // namespace
