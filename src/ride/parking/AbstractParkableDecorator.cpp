/*
 * Passes the input through until Park is called, then answers with the subclass's parking value
 * until a read ends the parking. Parking therefore advances only while the pipeline is being read.
 */
#include "ride/parking/AbstractParkableDecorator.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking {

void AbstractParkableDecorator::Describe(engine::Fields<AbstractParkableDecorator>& fields)
{
    fields.Inherit<FloatValueDecorator>();
    fields.Optional("elementToPark", &AbstractParkableDecorator::elementToPark);
}

engine::Status AbstractParkableDecorator::Validate() const
{
    if (!ElementToPark())
        return engine::Fail("needs an elementToPark, or a ride element on its object");
    return {};
}

AbstractControlableRideElement* AbstractParkableDecorator::ElementToPark() const
{
    return elementToPark ? elementToPark.Get() : FindComponent<AbstractControlableRideElement>();
}

void AbstractParkableDecorator::Park()
{
    // Set before the hook, which may ask IsParking.
    isParking = true;
    onParkingBegan();
}

float AbstractParkableDecorator::processValue(float value)
{
    if (!isParking)
        return value;
    const float parkingValue = calculateParkingValue();
    // The read that ends parking still returns the parking value; an input of 0.5 gets through
    // from the next read on.
    if (value != 0 || parkingValue == 0)
        stopPark();
    return parkingValue;
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking
