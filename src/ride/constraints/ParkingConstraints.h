#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/parking/ParkingCoordinator.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// Applies while one element is out of its parking position.
class ElementNotParkedConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<ElementNotParkedConstraint>& fields);
    ElementNotParkedConstraint() : DescribedConstraint("element_has_to_be_parked") {}

    bool Applies() override { return !parkDecorator->IsParked(); }
    /// The ride's park control, or on a ride without one the element itself.
    GUI::RideElementGUISpecification* CausingElement() override;

private:
    engine::Ref<rides::AbstractParkableDecorator> parkDecorator;
};

/// Applies while any element is out of its parking position. An element that it holds away from there never parks.
class RideIsNotParkedConstraint : public AbstractRideConstraint {
public:
    static void Describe(engine::Fields<RideIsNotParkedConstraint>& fields);
    engine::Status Validate() const override;

    bool Applies() override { return !coordinator()->IsParked(); }
    std::string_view Description() const override { return "ride_has_to_be_parked"; }
    GUI::RideElementGUISpecification* CausingElement() override { return specBeside(coordinator()); }

protected:
    void OnStart() override { parkingCoordinator = coordinator(); }

private:
    Parking::ParkingCoordinator* coordinator() const;

    /// Left out, it is the one on the ride's root.
    engine::Ref<Parking::ParkingCoordinator> parkingCoordinator;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints
