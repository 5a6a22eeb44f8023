#pragma once

#include "visitors/spawning/HumansSpawnRateController.h"

namespace engine {
class BehaviourRunner;
}

namespace VLM::Games::KLT::AI::POI {

/// Every 2 s, sends idle visitors to a spawning point while the crowd is larger than the hour allows, and calls them
/// back when it is smaller. It works from 17 s after its start until it is first disabled.
class TellVisitorsToLeave : public engine::Component {
public:
    /// It may include visitors who have left since the last pass.
    int SentAwayCount() const { return static_cast<int>(sentAwayVisitors.size()); }

protected:
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine watch();
    void sendAway(int surplus);
    engine::Routine callBack(int missing);
    engine::Routine showTheWayOut();

    engine::Refs<engine::BehaviourRunner> sentAwayVisitors;
    engine::Ref<Spawning::HumanSpawningSystem> spawningSystem;
    engine::Ref<Spawning::HumansSpawnRateController> spawnRateController;
};

} // namespace VLM::Games::KLT::AI::POI
