/*
 * Parks by comparing the restraints now in the boarding area with those that stood there at the
 * last arrival. Each frame or physics step, checkParked refreshes the cached answer, and the
 * pipeline's reads turn it into a speed or into the 0 that ends parking. On arrival the present
 * restraints become the set to ignore, which the next parking has to leave behind.
 */
#include "ride/parking/ParkInNextGondolaPositionDecorator.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking {

void ParkInNextGondolaPositionDecorator::Describe(engine::Fields<ParkInNextGondolaPositionDecorator>& fields)
{
    using Self = ParkInNextGondolaPositionDecorator;
    fields.Inherit<AbstractParkableDecorator>();
    fields.Optional("expectedRestraintControllersIfParked", &Self::expectedRestraintControllersIfParked);
    fields.Optional("forceParkOnStart", &Self::forceParkOnStart);
    fields.Optional("inFixedUpdate", &Self::inFixedUpdate);
    fields.Optional("parkDependencies", &Self::parkDependencies);
    fields.Optional("parkSpeed", &Self::parkSpeed);
    fields.Required("restraintsController", &Self::restraintsController);
    fields.Optional("speedMetricProvider", &Self::speedMetricProvider);
}

void ParkInNextGondolaPositionDecorator::OnStart()
{
    if (forceParkOnStart)
        Park();
}

void ParkInNextGondolaPositionDecorator::OnFrame()
{
    if (!inFixedUpdate)
        checkParked();
}

void ParkInNextGondolaPositionDecorator::OnPhysicsStep()
{
    if (inFixedUpdate)
        checkParked();
}

void ParkInNextGondolaPositionDecorator::checkParked()
{
    lastSeenRestraintControllers = restraintsController->getCurrentRestraintsThatCanBeUsed();
    // While parking, new restraints must have come; afterwards, the same ones must still be there.
    const bool inPlace = IsParking() ? hasNextGondolaArrived() : lastSeenRestraintControllers == ignoreOnNextCheck;
    cachedIsParked =
        inPlace && std::ranges::all_of(engine::Living(parkDependencies), &AbstractParkableDecorator::IsParked);
}

bool ParkInNextGondolaPositionDecorator::hasNextGondolaArrived() const
{
    const auto newcomers = std::ranges::count_if(lastSeenRestraintControllers, [this](const auto& restraint) {
        return !engine::Contains(ignoreOnNextCheck, restraint);
    });
    // The count must match exactly. With A and B ignored and 2 expected, B and C make one
    // newcomer, while C and D make two and count once the element is slow enough.
    return newcomers == expectedRestraintControllersIfParked && ElementToPark()->CurrentRelativeValue() <= parkSpeed;
}

float ParkInNextGondolaPositionDecorator::calculateParkingValue()
{
    // The floor keeps a metric near 0 from stalling the element or ending the parking early: at
    // 0.1, a metric of 0.03 yields 0.1 and one of 0.6 yields 0.6.
    if (!cachedIsParked)
        return speedMetricProvider ? std::max(parkSpeed, speedMetricProvider->CalculatRelativeSpeed()) : parkSpeed;
    ignoreOnNextCheck = lastSeenRestraintControllers;
    return 0;
}

float ParkInNextGondolaPositionDecorator::AccelerationIntervalFactor() const
{
    // Any input from the operator brings back the normal factor at once.
    const bool settles = cachedIsParked && (!Input() || Input()->Value() == 0);
    return AbstractParkableDecorator::AccelerationIntervalFactor() * (settles ? 0.125f : 1);
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking
