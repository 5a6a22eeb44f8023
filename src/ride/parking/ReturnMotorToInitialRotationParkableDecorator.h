#pragma once

#include "ride/elements/MotorRideElement.h"
#include "ride/parking/AbstractParkableDecorator.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking {

/// Turns a motor back to its rotation at start, the short way, and the slower the nearer it gets. An element that is
/// no motor always counts as parked; a physical motor only once its load stands still too. Should the load settle out
/// of place after it has arrived, it takes over again, until the lever is moved.
class ReturnMotorToInitialRotationParkableDecorator : public AbstractParkableDecorator {
public:
    static void Describe(engine::Fields<ReturnMotorToInitialRotationParkableDecorator>& fields);
    engine::Status Validate() const override;

protected:
    void OnStart() override;
    float processValue(float value) override;
    float calculateParkingValue() override;
    bool isParked() const override;
    void onParkingBegan() override { arrived = false; }

private:
    /// The signed turn back to the rotation at start, in degrees.
    float angleDistance() const;

    /// In degrees.
    float allowedAngleDeviation = 1;
    /// Further angles from the start at which a motor that happens to stand there counts as parked.
    std::vector<float> allowedOffsets;
    /// 0 to 2 for x to z. The motor's own axis replaces it at start.
    int axisToCheck = 0;
    float parkSpeedFactor = 1;
    /// In degrees per second.
    float speedThreshold = 0.5f;

    engine::Ref<MotorRideElement> castedElementToPark;
    engine::Vector3 initialLocalEulers;
    /// Since the last parking ended by arriving, nobody has moved the lever.
    bool arrived = false;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking
