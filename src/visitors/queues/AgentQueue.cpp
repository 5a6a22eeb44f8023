/*
 * Lines agents up before a target and closes the gaps as they leave. The order of agentQueue is
 * the order of the line, and an agent's index gives both its place and its avoidance priority.
 * Enqueue lays out the places when there are none yet and sends the newcomer to its own. Dequeue
 * starts a routine that moves the others up once the leaver has walked off, and a periodic refresh
 * repeats this and drops agents that are gone.
 */
#include "visitors/queues/AgentQueue.h"

#include "engine/core/Lists.h"
#include "engine/navigation/Navigation.h"
#include "visitors/queues/CornerPointPathDivider.h"

using namespace engine;

void AgentQueue::Describe(Fields<AgentQueue>& fields)
{
    fields.Optional("_interAgentDistance", &AgentQueue::_interAgentDistance);
    fields.Optional("gapSize", &AgentQueue::gapSize);
    fields.Optional("defaultQueueLengthIfNoCornerPoints", &AgentQueue::defaultQueueLengthIfNoCornerPoints);
    fields.Optional("enqueueBehindAgentIfNoFixedQueuePosition", &AgentQueue::enqueueBehindAgentIfNoFixedQueuePosition);
    fields.Optional("orderAgentsBasedOnDistance", &AgentQueue::orderAgentsBasedOnDistance);
    fields.Optional("queueCornerPoints", &AgentQueue::queueCornerPoints);
    fields.Optional("target", &AgentQueue::target);
    fields.Optional("updateInterval", &AgentQueue::updateInterval);
}

void AgentQueue::OnWake()
{
    if (!target)
        target = GetTransform();
}

void AgentQueue::OnEnable()
{
    // Prevents a second periodic loop. It also ends a wait for a leaver, which the periodic
    // refresh then makes up for by testing the leaver itself.
    StopAllRoutines();
    StartRoutine(refreshPeriodically());
}

int AgentQueue::indexOf(const Object& visitor) const
{
    const auto found = std::ranges::find_if(
        agentQueue, [&](const Agent& queued) { return queued.agent && &queued.agent->GetObject() == &visitor; });
    return found == agentQueue.end() ? -1 : static_cast<int>(found - agentQueue.begin());
}

Object* AgentQueue::Head() const
{
    const NavAgent* first = agentQueue.empty() ? nullptr : agentQueue.front().agent.Get();
    // Nobody is at the head until the last leaver has made room, unless that leaver has queued
    // again and is first.
    if (!first || (&first->GetTransform() != lastLeftAgent && !hasLastLeaverWalkedOff()))
        return nullptr;
    return &first->GetObject();
}

void AgentQueue::Enqueue(Object& visitor)
{
    NavAgent* agent = visitor.FindComponent<NavAgent>();
    if (!agent || IsQueued(visitor))
        return;
    // The priority is stored because refresh overwrites it; Dequeue puts it back.
    agentQueue.push_back({agent, agent->avoidancePriority});
    // The visitor who triggers the layout sets the spacing for all who follow.
    if (queuingPositions.empty() && target)
        layOut(agent->radius);
    if (orderAgentsBasedOnDistance) {
        SortBy(agentQueue, [head = positionOf(0)](const Agent& queued) {
            // Infinity sorts destroyed agents to the back.
            return queued.agent ? (queued.agent->GetTransform().Position() - head).SquaredLength() : Infinity;
        });
    }
    // The index is looked up anew because sorting may have moved the newcomer. Others whose place
    // has changed are sent there at the next refreshAll.
    refresh(indexOf(visitor));
}

void AgentQueue::Dequeue(Object& visitor)
{
    const int index = indexOf(visitor);
    if (index < 0)
        return;
    lastLeftAgent = visitor.GetTransform();
    lastLeftAgentLeavePosition = lastLeftAgent->Position();
    // The stored priority has to be read before the entry is erased.
    agentQueue[index].agent->avoidancePriority = agentQueue[index].initialAvoidancePriority;
    agentQueue.erase(agentQueue.begin() + index);
    StartRoutine(moveUpBehindLeaver());
}

std::optional<Vector3> AgentQueue::firstValidNavMeshPosition(float radius) const
{
    constexpr float RunUp = 3;
    Navigation& navigation = Use<Navigation>();
    // Looks from up to 3 behind the target towards it. If the mesh ends on the way, as before a
    // counter, the line starts at that edge; otherwise it starts at a mesh position near the
    // target.
    const std::optional<Vector3> start = navigation.Sample(target->Position() - target->Forward() * RunUp, RunUp);
    if (const NavRay ray = start ? navigation.Raycast(*start, target->Position()) : NavRay{}; ray.blocked)
        return ray.position;
    return navigation.Sample(target->Position(), radius);
}

void AgentQueue::layOut(float radius)
{
    // Here -1 asks for a derived distance. With a radius of 0.3 and a gap of 0.2 it becomes 0.5,
    // and the spacing below 1.1. The result is stored, as positionOf needs it too.
    if (_interAgentDistance == -1)
        _interAgentDistance = gapSize + radius;
    const float spacing = 2 * radius + _interAgentDistance;
    if (!queueCornerPoints.empty()) {
        queuingPositions = CornerPointPathDivider::GeneratePathPositions(queueCornerPoints, spacing);
    } else if (const std::optional<Vector3> head = firstValidNavMeshPosition(radius)) {
        const std::array line{*head, *head - target->Forward() * defaultQueueLengthIfNoCornerPoints};
        queuingPositions = CornerPointPathDivider::GeneratePathPositions(line, spacing);
    }
    // One place is kept in any case; an empty list would make each Enqueue lay out the line again.
    if (queuingPositions.empty()) {
        Log::Warning("{}: the queue has no room for a line, and gathers at its target", Path());
        queuingPositions = {target->Position()};
    }
}

Vector3 AgentQueue::positionOf(int index)
{
    // Laid-out places go first. Visitors beyond the last one stand behind whoever is ahead,
    // measured from where that agent is now, so repeated refreshes let the tail follow.
    if (IsIndex(queuingPositions, index))
        return queuingPositions[index];
    const Transform& front = target ? *target : GetTransform();
    if (!IsIndex(agentQueue, index - 1) || !agentQueue[index - 1].agent)
        return front.Position();
    const Transform& ahead = agentQueue[index - 1].agent->GetTransform();
    return ahead.Position() -
           (enqueueBehindAgentIfNoFixedQueuePosition ? ahead : front).Forward() * _interAgentDistance;
}

void AgentQueue::refresh(int index)
{
    constexpr int LowestPriority = 99;
    NavAgent& agent = *agentQueue[index].agent;
    if (!target || !agent.IsEnabled())
        return;
    // Index 3 gives 3, and index 120 gives 99.
    agent.avoidancePriority = std::min(index, LowestPriority);
    agent.SetDestination(positionOf(index));
    agent.SetStopped(false);
}

void AgentQueue::refreshAll()
{
    // Moving up any sooner would send the next visitor into a leaver who is still standing there.
    if (!hasLastLeaverWalkedOff())
        return;
    // Erasing comes first, since refresh dereferences the agent and the indexes must be final.
    std::erase_if(agentQueue,
                  [](const Agent& queued) { return !queued.agent || !queued.agent->GetObject().IsActive(); });
    for (int i = 0; i < Length(); ++i)
        refresh(i);
}

bool AgentQueue::hasLastLeaverWalkedOff() const
{
    constexpr float SquaredStep = 0.010000001f;
    // A leaver who is destroyed or inactive counts as gone; otherwise it must be about 0.1 away
    // from where it left.
    return !lastLeftAgent || !lastLeftAgent->GetObject().IsActive() ||
           (lastLeftAgent->Position() - lastLeftAgentLeavePosition).SquaredLength() > SquaredStep;
}

Routine AgentQueue::moveUpBehindLeaver()
{
    // If another visitor leaves during the wait, lastLeftAgent changes, and this routine waits for
    // the later one as well.
    while (!hasLastLeaverWalkedOff())
        co_await NextFrame();
    lastLeftAgent = nullptr;
    refreshAll();
}

Routine AgentQueue::refreshPeriodically()
{
    while (true) {
        co_await Seconds(updateInterval);
        refreshAll();
    }
}
