#pragma once

#include "ride/parking/AbstractParkableDecorator.h"

namespace VLM::Simulations::KLT::RideControl::Parking {

class IParkingCoordinator {
public:
    virtual ~IParkingCoordinator() = default;
    virtual void Park() = 0;
    /// Every element stands in its boarding position.
    virtual bool IsParked() const = 0;
    /// Some element is on its way there.
    virtual bool IsParking() const = 0;
};

/// Brings a whole ride into its boarding position. It presents itself to the controls as an element of type PARK.
class ParkingCoordinator : public engine::Component, public IParkingCoordinator {
public:
    static void Describe(engine::Fields<ParkingCoordinator>& fields);

    /// Zeroes the operator's inputs beside each stage, which would otherwise end the parking at once.
    void Park() override;
    bool IsParked() const override;
    bool IsParking() const override;

    /// Within half a second of the last stage's end, whether it arrived or the operator took over.
    engine::Event<> OnParkStopped;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    engine::Routine checkParkEnded();

    /// Left empty, these are all parking stages of the ride.
    engine::Refs<rides::AbstractParkableDecorator> parkValueDrivers;

    engine::RoutineHandle checkParkEndedRoutine;
};

} // namespace VLM::Simulations::KLT::RideControl::Parking
