/*
 * Turns the distance between a target and the nearest origin into a relative speed that falls in a
 * straight line to 0. The gondola variant first rebuilds the list of origins from the parking
 * stage's restraints and then uses the same calculation.
 */
#include "ride/parking/ParkSpeedMetrics.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "ride/parking/ParkInNextGondolaPositionDecorator.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

void DistanceParkSpeedMetric::Describe(engine::Fields<DistanceParkSpeedMetric>& fields)
{
    fields.Optional("distanceOrigins", &DistanceParkSpeedMetric::distanceOrigins);
    fields.Required("referenceDistance", &DistanceParkSpeedMetric::referenceDistance);
    fields.Required("target", &DistanceParkSpeedMetric::target);
}

engine::Status DistanceParkSpeedMetric::Validate() const
{
    // It is the divisor of the speed.
    if (referenceDistance <= 0)
        return engine::Fail("referenceDistance must be above 0");
    return {};
}

float DistanceParkSpeedMetric::CalculatRelativeSpeed()
{
    // With no living origin this value remains, and the cap below turns it into full speed.
    float nearest = engine::LargestFloat;
    for (const engine::Transform& origin : engine::Living(distanceOrigins))
        nearest = std::min(nearest, engine::Distance(origin.Position(), target->Position()));
    // At a reference of 10 m, 4 m gives 0.4 and 25 m gives 1.
    return std::min(1.0f, nearest / referenceDistance);
}

void NextGondolaDistanceParkSpeedMetric::Describe(engine::Fields<NextGondolaDistanceParkSpeedMetric>& fields)
{
    fields.Inherit<DistanceParkSpeedMetric>();
    fields.Required("nextGondolaPositionParker", &NextGondolaDistanceParkSpeedMetric::nextGondolaPositionParker);
}

float NextGondolaDistanceParkSpeedMetric::CalculatRelativeSpeed()
{
    const auto& parker = *nextGondolaPositionParker;
    // Filled anew on each call, since the set to ignore changes with each arrival.
    distanceOrigins.clear();
    for (auto& restraint : engine::Living(parker.RestraintsController()->SingleRestraintsControllers())) {
        // Gondolas from the last stop are still close to the target and would hold the speed down.
        if (!engine::Contains(parker.getRestraintsToIgnoreOnNextCheck(), &restraint))
            distanceOrigins.push_back(restraint.GetTransform());
    }
    return DistanceParkSpeedMetric::CalculatRelativeSpeed();
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
