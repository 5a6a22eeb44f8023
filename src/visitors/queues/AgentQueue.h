#pragma once

#include "engine/navigation/NavAgent.h"

class IQueue {
public:
    virtual ~IQueue() = default;

    /// Null while the queue is empty, and while the last to leave it has not walked off.
    virtual engine::Object* Head() const = 0;
    virtual engine::Vector3 QueueHeadPosition() = 0;
    virtual int Length() const = 0;
    /// Does nothing for a visitor who is queued already, or has no NavAgent.
    virtual void Enqueue(engine::Object& visitor) = 0;
    virtual void Dequeue(engine::Object& visitor) = 0;
    virtual bool IsQueued(const engine::Object& visitor) const = 0;
};

/// A line of people in front of a counter or an entrance. It sends each agent to its place, and has those behind give
/// way to those ahead. The places are laid out once, for the size of the first to come.
class AgentQueue : public engine::Component, public IQueue {
public:
    static void Describe(engine::Fields<AgentQueue>& fields);

    engine::Object* Head() const override;
    engine::Vector3 QueueHeadPosition() override { return positionOf(0); }
    int Length() const override { return static_cast<int>(agentQueue.size()); }
    void Enqueue(engine::Object& visitor) override;
    void Dequeue(engine::Object& visitor) override;
    bool IsQueued(const engine::Object& visitor) const override { return indexOf(visitor) >= 0; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    struct Agent {
        engine::Ref<engine::NavAgent> agent;
        int initialAvoidancePriority = 0;
    };

    int indexOf(const engine::Object& visitor) const;
    std::optional<engine::Vector3> firstValidNavMeshPosition(float radius) const;
    void layOut(float radius);
    engine::Vector3 positionOf(int index);
    void refresh(int index);
    void refreshAll();
    bool hasLastLeaverWalkedOff() const;
    engine::Routine moveUpBehindLeaver();
    engine::Routine refreshPeriodically();

    /// Metres between two agents; -1 for the gap plus the first one's radius.
    float _interAgentDistance = -1;
    float gapSize = 0.05f;
    /// Metres straight back from the target.
    float defaultQueueLengthIfNoCornerPoints = 10;
    /// Beyond the last place, agents stand behind their predecessor's back instead of along the target's axis.
    bool enqueueBehindAgentIfNoFixedQueuePosition = false;
    /// Each newcomer has all sorted by how near they are to the head.
    bool orderAgentsBasedOnDistance = true;
    /// From the head backwards.
    engine::Refs<engine::Transform> queueCornerPoints;
    /// It faces away from the line. By default the own transform.
    engine::Ref<engine::Transform> target;
    /// Seconds.
    float updateInterval = 5;

    std::vector<Agent> agentQueue;
    std::vector<engine::Vector3> queuingPositions;
    engine::Ref<engine::Transform> lastLeftAgent;
    engine::Vector3 lastLeftAgentLeavePosition;
};
