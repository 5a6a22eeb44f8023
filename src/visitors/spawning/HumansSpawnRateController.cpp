/*
 * Sets the spawn rate from the size of the crowd and the hour. The authored hours become a curve
 * in OnWake; timeFactor reads it and scales both the cap and the rate, and adjustRate passes the
 * result to the HumanSpawningSystem at each interval.
 */
#include "visitors/spawning/HumansSpawnRateController.h"

#include "world/daytime/ITimeOfDayController.h"

using namespace engine;

namespace VLM::Games::KLT::AI::Spawning {

constexpr float HoursPerDay = 24;

void HourPercentage::Describe(Fields<HourPercentage>& fields)
{
    fields.Required("hour", &HourPercentage::hour);
    fields.Required("percentage", &HourPercentage::percentage);
}

void HumansSpawnRateController::Describe(Fields<HumansSpawnRateController>& fields)
{
    using Self = HumansSpawnRateController;
    fields.Optional("hourKeyPercentages", &Self::hourKeyPercentages);
    fields.Optional("maxAvailableHumans", &Self::maxAvailableHumans);
    fields.Optional("maxSpawnsPerMinute", &Self::maxSpawnsPerMinute);
    fields.Optional("minFactor", &Self::minFactor);
    fields.Optional("rateRecalculationWaitTime", &Self::rateRecalculationWaitTime);
}

Status HumansSpawnRateController::Validate() const
{
    if (!FindComponent<HumanSpawningSystem>())
        return Fail("there is no HumanSpawningSystem beside it");
    return {};
}

void HumansSpawnRateController::OnWake()
{
    // The curve spans the day as 0 to 1, so hour 18 becomes a key at 0.75; timeFactor must divide
    // by the same 24.
    for (const HourPercentage& key : hourKeyPercentages)
        hourCurve.AddKey(key.hour / HoursPerDay, key.percentage, 0.0f);
    spawningSystem = FindComponent<HumanSpawningSystem>();
}

float HumansSpawnRateController::timeFactor() const
{
    constexpr int Noon = 12;
    return hourCurve.Evaluate(static_cast<float>(timeController ? timeController->CurrentHour() : Noon) / HoursPerDay);
}

int HumansSpawnRateController::CurrentMaxAvailableHumans() const
{
    return static_cast<int>(timeFactor() * static_cast<float>(maxAvailableHumans));
}

Routine HumansSpawnRateController::adjustRate()
{
    co_await FindTimeOfDay(timeController, 0);
    while (spawningSystem) {
        const bool hasRoom = spawningSystem->SpawnedHumansCount() < CurrentMaxAvailableHumans();
        // With the default limits, a factor of 0.5 gives a cap of 150 and 30 spawns per minute. At
        // 0.02 the cap is 6, but minFactor holds the rate at 3.
        spawningSystem->SetSpawnsPerMinute(hasRoom ? maxSpawnsPerMinute * std::max(minFactor, timeFactor()) : 0);
        co_await Seconds(rateRecalculationWaitTime);
    }
}

} // namespace VLM::Games::KLT::AI::Spawning
