#pragma once

#include "engine/navigation/NavAgent.h"
#include "visitors/Namespaces.h"

namespace VLM::Games::KLT::AI {

/// Gives the agent beside it its own costs for navigation areas.
class AgentAreaCostManager : public engine::Component {
public:
    engine::Status Validate() const override;

    /// For `duration` seconds, or with 0 until it is reset. The time stands still for good if the object is hidden.
    void SetAreaCost(int areaIndex, float cost, float duration);
    void ResetAreaCost(int areaIndex);
    /// Resets every area that it has set.
    void FlushAreaCosts();

private:
    engine::Routine resetAfter(int areaIndex, float duration);

    std::map<int, engine::RoutineHandle> resets;
};

namespace Pathfinding {

/// Each time it is enabled, draws anew how well the agent beside it steers, and how readily it gives way.
class RandomAvoidanceParameters : public engine::Component {
protected:
    void OnEnable() override;
};

/// Holds the navigation system to the crowd setting's budget.
class PathfindingIterationSetting : public engine::Component {
protected:
    void OnFrame() override;
};

} // namespace Pathfinding
} // namespace VLM::Games::KLT::AI
