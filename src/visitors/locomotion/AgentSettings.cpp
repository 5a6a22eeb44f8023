/*
 * Adjusts how agents find their way: costs per area with an optional time limit, random avoidance,
 * and the crowd settings, applied in every frame. For the costs, `resets` holds an entry for each
 * area touched, which serves both to stop a pending reset and to know what to flush.
 */
#include "visitors/locomotion/AgentSettings.h"

#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "foundation/settings/GameSettings.h"

using namespace engine;

namespace VLM::Games::KLT::AI {

Status AgentAreaCostManager::Validate() const
{
    if (!FindComponent<NavAgent>())
        return Fail("there is no NavAgent beside it");
    return {};
}

void AgentAreaCostManager::SetAreaCost(int areaIndex, float cost, float duration)
{
    RoutineHandle& reset = resets[areaIndex];
    // An older timer would cut the new cost short: with 10 s set at 0 s and again at 5 s, it would
    // reset at 10 s instead of 15 s.
    reset.Stop();
    if (duration != 0)
        reset = StartRoutine(resetAfter(areaIndex, duration));
    FindComponent<NavAgent>()->SetAreaCost(areaIndex, cost);
}

void AgentAreaCostManager::ResetAreaCost(int areaIndex)
{
    resets[areaIndex].Stop();
    // The shared cost is read at the moment of the reset, not remembered from when the agent's own
    // cost was set.
    FindComponent<NavAgent>()->SetAreaCost(areaIndex, Use<Navigation>().AreaCost(areaIndex));
}

void AgentAreaCostManager::FlushAreaCosts()
{
    // ResetAreaCost looks up the same map, but the key is already there, so nothing is inserted
    // during the loop.
    for (const auto& [area, reset] : resets)
        ResetAreaCost(area);
}

Routine AgentAreaCostManager::resetAfter(int areaIndex, float duration)
{
    co_await Seconds(duration);
    ResetAreaCost(areaIndex);
}

void Pathfinding::RandomAvoidanceParameters::OnEnable()
{
    using enum AvoidanceQuality;
    constexpr std::array possibleAvoidanceTypes{Low, Medium, Good, High};
    if (auto* agent = FindComponent<NavAgent>()) {
        agent->avoidance = possibleAvoidanceTypes[Random::Index(possibleAvoidanceTypes.size())];
        agent->avoidancePriority = Random::Range(1, 51);
    }
}

void Pathfinding::PathfindingIterationSetting::OnFrame()
{
    CrowdSimulationSetting::ForceNavMeshSettings();
}

} // namespace VLM::Games::KLT::AI
