#pragma once

#include "engine/scene/Component.h"
#include "ride/Namespaces.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

namespace Parking {
class ParkInNextGondolaPositionDecorator;
}

/// Tells a parking stage how fast it may still go.
class AbstractParkSpeedMetricProvider : public engine::Component {
public:
    /// 0 to 1.
    virtual float CalculatRelativeSpeed() = 0;
};

/// Slows down as the nearest of some transforms closes in on a target.
class DistanceParkSpeedMetric : public AbstractParkSpeedMetricProvider {
public:
    static void Describe(engine::Fields<DistanceParkSpeedMetric>& fields);
    engine::Status Validate() const override;

    float CalculatRelativeSpeed() override;

protected:
    engine::Refs<engine::Transform> distanceOrigins;

private:
    /// From this many metres on, the speed is 1.
    float referenceDistance = 0;
    engine::Ref<engine::Transform> target;
};

/// Measures from the restraints of the gondolas that have not just boarded.
class NextGondolaDistanceParkSpeedMetric : public DistanceParkSpeedMetric {
public:
    static void Describe(engine::Fields<NextGondolaDistanceParkSpeedMetric>& fields);

    float CalculatRelativeSpeed() override;

private:
    engine::Ref<Parking::ParkInNextGondolaPositionDecorator> nextGondolaPositionParker;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
