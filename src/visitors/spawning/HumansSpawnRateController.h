#pragma once

#include "engine/animation/Curve.h"
#include "foundation/settings/IVisitorCap.h"
#include "visitors/spawning/HumanSpawningSystem.h"
#include "visitors/spawning/IMaxHumansCountProvier.h"

class ITimeOfDayController;

namespace VLM::Games::KLT::AI::Spawning {

struct HourPercentage {
    static void Describe(engine::Fields<HourPercentage>& fields);

    float hour = 0;
    /// 1 is the whole cap.
    float percentage = 0;
};

/// Lets the spawning system beside it spawn while the crowd is smaller than the hour allows. It begins when the
/// loaded scenes have a clock.
class HumansSpawnRateController : public engine::Component, public IMaxHumansCountProvier, public IVisitorCap {
public:
    static void Describe(engine::Fields<HumansSpawnRateController>& fields);
    engine::Status Validate() const override;

    int MaxAvailableHumans() const override { return maxAvailableHumans; }
    void SetMaxAvailableHumans(int count) override { maxAvailableHumans = count; }
    /// The cap at this hour.
    int CurrentMaxAvailableHumans() const;

protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(adjustRate()); }

private:
    float timeFactor() const;
    engine::Routine adjustRate();

    std::vector<HourPercentage> hourKeyPercentages;
    int maxAvailableHumans = 300;
    float maxSpawnsPerMinute = 60;
    /// The least share of that rate while anybody is missing.
    float minFactor = 0.05f;
    /// Seconds.
    float rateRecalculationWaitTime = 5;

    engine::Curve hourCurve;
    engine::Ref<HumanSpawningSystem> spawningSystem;
    engine::Ref<ITimeOfDayController> timeController;
};

} // namespace VLM::Games::KLT::AI::Spawning
