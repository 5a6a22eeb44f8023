#pragma once

#include "visitors/seats/RideSeat.h"

class IRideSeatRegistry {
public:
    virtual ~IRideSeatRegistry() = default;

    /// In the order of their registration.
    virtual const engine::Refs<IRideSeat>& Seats() const = 0;
    virtual void RegisterSeat(IRideSeat& seat) = 0;
    /// Reserves one of the available seats at random; null when there is none.
    virtual IRideSeat* FindSeat() = 0;
};

/// A seat that is only reserved is in neither count.
class IRideSeatedPeopleCount {
public:
    virtual ~IRideSeatedPeopleCount() = default;

    virtual int SeatedPeopleCount() const = 0;
    virtual int RemainingSeatCount() const = 0;
};

/// Sits on a ride's root and knows its seats.
class RideSeatingsRegister : public engine::Component, public IRideSeatedPeopleCount, public IRideSeatRegistry {
public:
    const engine::Refs<IRideSeat>& Seats() const override { return rideSeats; }
    void RegisterSeat(IRideSeat& seat) override { rideSeats.emplace_back(seat); }
    IRideSeat* FindSeat() override;

    int SeatsCount() const { return static_cast<int>(rideSeats.size()); }
    int SeatedPeopleCount() const override;
    int RemainingSeatCount() const override;

private:
    engine::Refs<IRideSeat> rideSeats;
};
