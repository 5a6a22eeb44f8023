/*
 * Stands in for a moving restraint by flipping one flag and announcing the change in the same
 * call.
 */
#include "ride/restraints/AbstractRestraintController.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void DummyRestraintController::Describe(engine::Fields<DummyRestraintController>& fields)
{
    fields.Optional("closing", &DummyRestraintController::closing);
    fields.Optional("opening", &DummyRestraintController::opening);
    fields.Optional("isOpen", &DummyRestraintController::isOpen);
}

void DummyRestraintController::Open()
{
    // Set ahead of the event, because a RestraintGroup asks IsOpened while it handles it.
    isOpen = true;
    fireOpen();
}

void DummyRestraintController::Close()
{
    isOpen = false;
    fireClosing();
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
