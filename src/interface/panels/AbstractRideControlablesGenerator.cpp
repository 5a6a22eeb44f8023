/*
 * Tracks the active ride for the panels that operate it. OnEnable subscribes to the registrar and
 * handles the present ride at once; handleRide turns each change into calls of the subclass hooks.
 * The ride handled last is remembered while no ride is active, which tells a return to it from a
 * change to another.
 */
#include "interface/panels/AbstractRideControlablesGenerator.h"

#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace rides;

RideElementGUISpecification* RideElementGUIHelper::SpecificationForElement(const Component& element)
{
    return element.FindComponent<RideElementGUISpecification>();
}

AbstractControlableRideElement* RideElementGUIHelper::ElementOfTypeForCurrentRide(ElementType type)
{
    const Ride* ride = ActiveRideRegistrar::Instance().ActiveRide();
    if (!ride)
        return nullptr;
    for (AbstractControlableRideElement* element : ride->FindAllInChildren<AbstractControlableRideElement>())
        if (const auto* specification = SpecificationForElement(*element);
            specification && specification->Type() == type)
            return element;
    return nullptr;
}

void AbstractRideControlablesGenerator::OnEnable()
{
    ActiveRideRegistrar& registrar = ActiveRideRegistrar::Instance();
    registrar.OnActiveRideChanged.Subscribe(this, &AbstractRideControlablesGenerator::handleRide);
    handleRide(registrar.ActiveRide(), nullptr);
}

void AbstractRideControlablesGenerator::OnDisable()
{
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void AbstractRideControlablesGenerator::handleRide(Ride* newRide, Ride* oldRide)
{
    // Going from ride A to none and back to A gives RideChanged, RideDeactivated, RideDeactivated,
    // RideReactivated. Going from A straight to B calls only RideChanged for B, so that hook must
    // clear what A left.
    if (!newRide) {
        RideDeactivated();
    } else if (newRide == oldHandledRide) {
        RideDeactivated();
        RideReactivated(*newRide);
    } else {
        commandExecuter = newRide->FindComponent<RideCommandExecuter>();
        if (!commandExecuter)
            Log::Warning("{} has no command executer, so {} cannot operate it", newRide->Path(), Path());
        oldHandledRide = newRide;
        RideChanged(*newRide, oldRide);
    }
}
