/*
 * Supports test scenes for navigation: it spawns characters over time, sends agents between the
 * spawner's points, moves an agent on demand and logs paths. A seeker runs in a loop: arrived()
 * starts a rest, the rest ends in findPath(), and the subclass calls arrived() again once it is
 * near its goal.
 */
#include "visitors/debug/TestSeekers.h"

#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Search.h"

using namespace engine;

namespace {

// Null for an empty list, from which no index could be drawn. Callers test for it.
const Transform* anyOf(const Refs<Transform>& points)
{
    return points.empty() ? nullptr : points[Random::Index(points.size())].Get();
}

} // namespace

void HumansPerformanceTestSpawner::Describe(Fields<HumansPerformanceTestSpawner>& fields)
{
    fields.Required("character", &HumansPerformanceTestSpawner::character);
    fields.Required("count", &HumansPerformanceTestSpawner::count);
    fields.Required("spawnPoints", &HumansPerformanceTestSpawner::spawnPoints);
    fields.Optional("waitTime", &HumansPerformanceTestSpawner::waitTime);
}

Routine HumansPerformanceTestSpawner::spawnAll()
{
    for (int i = 0; i < count; ++i) {
        if (const Transform* point = anyOf(spawnPoints); point && character)
            Instantiate(*character, point->Position(), point->Rotation()).SetActive(true);
        // Waits also after a round that had no point or character and so spawned nothing. A count
        // of 0 ends the routine at once.
        co_await Seconds(waitTime);
    }
}

void AbstractAISeeker::OnStart()
{
    // The points are copied once, so a later SetSpawnPoints does not reach seekers that have
    // already started.
    if (const auto* spawner = FindLoaded<HumansPerformanceTestSpawner>())
        pointOfInterests = spawner->SpawnPoints();
    // The setup must come first, since it finds the agent that findPath() uses. Starting counts as
    // an arrival, so the first trip begins after a rest.
    doSetup();
    arrived();
}

void AbstractAISeeker::arrived()
{
    // NavMeshPathSeeker calls this in every frame in which it is near its goal; without the test
    // each call would start another rest.
    if (!resting.IsRunning())
        resting = StartRoutine(rest());
}

Routine AbstractAISeeker::rest()
{
    co_await Seconds(Random::Range(2.0f, 10.0f));
    // The draw may give the point where the seeker already stands. It then simply rests again.
    if (const Transform* point = anyOf(pointOfInterests))
        findPath(*point);
}

void NavMeshPathSeeker::Describe(Fields<NavMeshPathSeeker>& fields)
{
    fields.Optional("distanceThreshold", &NavMeshPathSeeker::distanceThreshold);
}

void NavMeshPathSeeker::findPath(const Transform& endPoint)
{
    if (agent)
        agent->SetDestination(endPoint.Position());
}

void NavMeshPathSeeker::OnFrame()
{
    if (agent && agent->RemainingDistance() < distanceThreshold)
        arrived();
}

void ChangeNavMeshTest::Describe(Fields<ChangeNavMeshTest>& fields)
{
    fields.Optional("switchTo1", &ChangeNavMeshTest::switchTo1);
    fields.Optional("switchTo2", &ChangeNavMeshTest::switchTo2);
    fields.Required("switchPoint1", &ChangeNavMeshTest::switchPoint1);
    fields.Required("switchPoint2", &ChangeNavMeshTest::switchPoint2);
}

void ChangeNavMeshTest::OnFrame()
{
    // The exchange reads and clears the flag in one step, so each setting moves the agent once.
    // With both flags set, it ends at switchPoint2.
    if (std::exchange(switchTo1, false))
        moveTo(switchPoint1);
    if (std::exchange(switchTo2, false))
        moveTo(switchPoint2);
}

void ChangeNavMeshTest::moveTo(const Transform* point)
{
    auto* agent = FindComponent<NavAgent>();
    if (!agent || !point)
        return;
    // The agent is off while its position is set from outside, and starts again from the new
    // place.
    agent->SetEnabled(false);
    GetTransform().SetPosition(point->Position());
    agent->SetEnabled(true);
}

void PathDebug::Describe(Fields<PathDebug>& fields)
{
    fields.Required("endPosition", &PathDebug::endPosition);
}

void PathDebug::OnFrame()
{
    if (!endPosition)
        return;
    // Searched afresh on each call. A path with 3 corners gives 4 log lines: the summary and one
    // for each corner.
    const NavPath path = Use<Navigation>().FindPath(GetTransform().Position(), endPosition->Position());
    Log::Info("{}: {} path with {} corners", Path(), EnumName(path.status), path.corners.size());
    for (const Vector3 corner : path.corners)
        Log::Info("({:.2f}, {:.2f}, {:.2f})", corner.x, corner.y, corner.z);
}
