#pragma once

#include "ride/elements/AbstractControlableRideElement.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking {

/// A pipeline stage that takes over and drives its element to a rest position. Parking ends at the first read that
/// finds the element there, or that finds any input but 0.
class AbstractParkableDecorator : public FloatValueDecorator {
public:
    static void Describe(engine::Fields<AbstractParkableDecorator>& fields);
    engine::Status Validate() const override;

    /// The authored element, or else the one on the own object.
    AbstractControlableRideElement* ElementToPark() const;
    bool IsParked() const { return isParked(); }
    bool IsParking() const { return isParking; }

    void Park();
    void stopPark() { isParking = false; }

protected:
    float processValue(float value) override;

    /// Exactly 0 means that the element has arrived.
    virtual float calculateParkingValue() = 0;
    virtual bool isParked() const = 0;
    virtual void onParkingBegan() {}
    /// Takes over again, as if parked anew, but without telling the stage that parking began.
    void resumePark() { isParking = true; }

private:
    engine::Ref<AbstractControlableRideElement> elementToPark;

    bool isParking = false;
};

/// For an element that rests wherever its value is 0.
class PushValuesToZeroOnParking : public AbstractParkableDecorator {
protected:
    float calculateParkingValue() override { return 0; }
    bool isParked() const override { return ElementToPark()->CurrentRelativeValue() == 0; }
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking
