/*
 * Passes a value through while the chosen restraint controller is closed and replaces it with a
 * fixed one otherwise. The controller is settled once at start, from the field or by search.
 */
#include "ride/restraints/StaticValueIfRestraintsOpen.h"

#include "engine/scene/Search.h"
#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

using Restraints::AbstractRestraintController;

void StaticValueIfRestraintsOpen::Describe(engine::Fields<StaticValueIfRestraintsOpen>& fields)
{
    fields.Inherit<FloatValueDecorator>();
    fields.Optional("restraintController", &StaticValueIfRestraintsOpen::restraintController);
    fields.Optional("staticValueWhenOpened", &StaticValueIfRestraintsOpen::staticValueWhenOpened);
}

void StaticValueIfRestraintsOpen::OnStart()
{
    if (!restraintController)
        restraintController = rides::Ride::RootOf(*this).FindInChildren<AbstractRestraintController>();
    // Runs after the search in the own ride, and its check on restraintController keeps an earlier
    // find and the first match.
    engine::ForEachLoaded<AbstractRestraintController>([this](AbstractRestraintController& controller) {
        if (!restraintController && !rides::Ride::AssociatedRide(controller))
            restraintController = controller;
    });
}

float StaticValueIfRestraintsOpen::processValue(float value)
{
    // Restraints still closing are not closed yet, so the fixed value holds until they are.
    return restraintController && restraintController->IsClosed() ? value : staticValueWhenOpened;
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
