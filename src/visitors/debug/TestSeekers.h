#pragma once

#include "engine/navigation/NavAgent.h"

/// Fills a test scene with copies of a character, one after another.
class HumansPerformanceTestSpawner : public engine::Component {
public:
    static void Describe(engine::Fields<HumansPerformanceTestSpawner>& fields);

    const engine::Refs<engine::Transform>& SpawnPoints() const { return spawnPoints; }
    void SetSpawnPoints(engine::Refs<engine::Transform> points) { spawnPoints = std::move(points); }

protected:
    void OnStart() override { StartRoutine(spawnAll()); }

private:
    engine::Routine spawnAll();

    engine::Ref<engine::Object> character;
    int count = 0;
    engine::Refs<engine::Transform> spawnPoints;
    /// Seconds.
    float waitTime = 0.5f;
};

/// Base of what goes to and fro between the test spawner's points, and rests for 2 to 10 s at each.
class AbstractAISeeker : public engine::Component {
protected:
    void OnStart() override;

    virtual void doSetup() = 0;
    virtual void findPath(const engine::Transform& endPoint) = 0;
    void arrived();

private:
    engine::Routine rest();

    engine::Refs<engine::Transform> pointOfInterests;
    engine::RoutineHandle resting;
};

class NavMeshPathSeeker : public AbstractAISeeker {
public:
    static void Describe(engine::Fields<NavMeshPathSeeker>& fields);

protected:
    void OnFrame() override;
    void doSetup() override { agent = FindComponent<engine::NavAgent>(); }
    void findPath(const engine::Transform& endPoint) override;

private:
    /// Metres.
    float distanceThreshold = 0.25f;

    engine::Ref<engine::NavAgent> agent;
};

/// Puts the agent beside it at one of two points when a flag is set, and clears the flag.
class ChangeNavMeshTest : public engine::Component {
public:
    static void Describe(engine::Fields<ChangeNavMeshTest>& fields);

    bool switchTo1 = false;
    bool switchTo2 = false;

protected:
    void OnFrame() override;

private:
    void moveTo(const engine::Transform* point);

    engine::Ref<engine::Transform> switchPoint1;
    engine::Ref<engine::Transform> switchPoint2;
};

/// Logs the path to a point in every frame.
class PathDebug : public engine::Component {
public:
    static void Describe(engine::Fields<PathDebug>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Transform> endPosition;
};
