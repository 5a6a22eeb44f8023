#pragma once

#include "engine/behaviour/NavMovementTask.h"

/// Walks to the point of the mesh nearest to `target`, which may move, or without one to `targetPosition`. It runs
/// for as long as there is no way there, so give it a Timeout.
class Seek : public engine::NavMovementTask {
public:
    static void Describe(engine::Fields<Seek>& fields);

private:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void headForTarget();

    engine::TransformVariable target;
    engine::VectorVariable targetPosition;
};

/// Moves the body straight to a place, for where there is no mesh to walk on. Switch the agent off for it.
class StepTo : public engine::Task {
public:
    static void Describe(engine::Fields<StepTo>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::VectorVariable position;
    /// Metres a second.
    float speed = 2;
};

class ResetPath : public engine::Task {
public:
    static void Describe(engine::Fields<ResetPath>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    /// By default the owner.
    engine::ObjectVariable targetGameObject;
};

/// Runs until the owner is that near to the target.
class ReturnTrueWithinDistance : public engine::Task {
public:
    static void Describe(engine::Fields<ReturnTrueWithinDistance>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::TransformVariable target;
    engine::FloatVariable distance{10};
};

/// Slides the body onto its agent's destination.
class PullTowardsAgentDestination : public engine::Task {
public:
    static void Describe(engine::Fields<PullTowardsAgentDestination>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    /// The share of the way in a second.
    engine::FloatVariable pullSpeed{1};
};

/// Turns the body about the vertical to face an object. It does not take the shorter way round.
class LookInDirecton : public engine::Task {
public:
    static void Describe(engine::Fields<LookInDirecton>& fields);

private:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    engine::TransformVariable targetObject;
    /// Seconds.
    engine::FloatVariable duration{0.5f};

    std::optional<engine::Vector3> targetAngles;
    double startTime = 0;
};

/// Succeeds when an edge of the mesh lies between the owner and the target, and tells where.
class NavMeshRaycast : public engine::Task {
public:
    static void Describe(engine::Fields<NavMeshRaycast>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::TransformVariable target;
    engine::VectorVariable hitPosition;
    engine::FloatVariable hitDistance;
};

/// Looks for the mesh around the owner, within once, twice and three times the search distance.
class FindNearestAvailablePoint : public engine::Task {
public:
    static void Describe(engine::Fields<FindNearestAvailablePoint>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    /// An area; -1 for all.
    engine::IntVariable navMeshLayer{-1};
    engine::FloatVariable searchDistance{2};
    engine::VectorVariable storeResult;
};

class SetActiveStateOfNavMeshAgent : public engine::Task {
public:
    static void Describe(engine::Fields<SetActiveStateOfNavMeshAgent>& fields);

private:
    void OnStart() override;

    engine::BoolVariable isEnabled;
};

/// Sets or resets one cost of the owner's AgentAreaCostManager.
class SetNavMeshCosts : public engine::Task {
public:
    static void Describe(engine::Fields<SetNavMeshCosts>& fields);

private:
    void OnStart() override;

    int areaIndex = 0;
    float areaCost = 1;
    /// Seconds; 0 until it is reset.
    engine::FloatVariable duration;
    bool reset = false;
};

class FlushNavMeshCosts : public engine::Task {
    void OnStart() override;
};
