/*
 * Answers whether parts of a ride are parked, and which GUI element stands for the cause. One
 * constraint watches a single decorator and needs a coordinator just to name that element. The
 * other takes its whole answer from a coordinator, either assigned or found on the ride's root.
 */
#include "ride/constraints/ParkingConstraints.h"

#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

using Parking::ParkingCoordinator;

void ElementNotParkedConstraint::Describe(engine::Fields<ElementNotParkedConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Required("parkDecorator", &ElementNotParkedConstraint::parkDecorator);
}

GUI::RideElementGUISpecification* ElementNotParkedConstraint::CausingElement()
{
    const auto* coordinator = rides::Ride::RootOf(*this).FindInChildren<ParkingCoordinator>();
    return coordinator ? specBeside(coordinator) : specBeside(parkDecorator);
}

void RideIsNotParkedConstraint::Describe(engine::Fields<RideIsNotParkedConstraint>& fields)
{
    fields.Optional("parkingCoordinator", &RideIsNotParkedConstraint::parkingCoordinator);
}

engine::Status RideIsNotParkedConstraint::Validate() const
{
    // Runs the same lookup as OnStart, whose result Applies dereferences without a check.
    if (!coordinator())
        return engine::Fail("needs a parkingCoordinator, or one on the ride's root");
    return {};
}

ParkingCoordinator* RideIsNotParkedConstraint::coordinator() const
{
    return parkingCoordinator ? parkingCoordinator.Get()
                              : rides::Ride::RootOf(*this).FindComponent<ParkingCoordinator>();
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints
