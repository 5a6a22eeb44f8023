/*
 * Ties a desk unit to its ride: it keeps the element's spec and the executer, looks up the ride's
 * id and main controls, and labels the unit. Derived units call this Initialize() before their own
 * setup, which reads those members.
 */
#include "interface/console/AbstractConsoleElement.h"

#include "engine/lettering/WorldText.h"
#include "interface/console/DeskLabels.h"
#include "ride/registry/Ride.h"

namespace VLM::Games::KLT::ControlConsole {

void AbstractConsoleElement::Initialize(rides::IRideElementGUISpec& spec, rides::ICommandExecuter& executer)
{
    GuiSpec = spec;
    Executer = executer;
    if (const rides::Ride* ride = rides::Ride::AssociatedRide(*this))
        rideId = ride->RideId();

    MainControls = rides::Ride::RootOf(*this).FindInChildren<PanelMainControls>();
    // Later switches of the desk arrive through this event; code that needs the present state asks
    // controlsOn().
    if (MainControls)
        MainControls->ControlsStateChanged.Subscribe(this, &AbstractConsoleElement::MainStateChanged);
    else
        engine::Log::Warning("{} stays off: its ride has no main controls", Path());
    adjustLabels();
}

void AbstractConsoleElement::adjustLabels()
{
    for (engine::WorldText* label : FindAllInChildren<engine::WorldText>())
        if (label->GetObject().Tag() != "ignore")
            ShowTerm(*label, std::string(engine::EnumName(GuiSpec->Type())));
}

rides::AbstractControlableRideElement* AbstractConsoleElement::findRideElement() const
{
    for (rides::AbstractControlableRideElement* element :
         rides::Ride::RootOf(*this).FindAllInChildren<rides::AbstractControlableRideElement>()) {
        const auto* spec = element->FindComponent<rides::RideElementGUISpecification>();
        // Elements without a spec beside them are passed over, and the first one with the same id
        // wins.
        if (spec && spec->Id() == GuiSpec->Id())
            return element;
    }
    engine::Log::Warning("{} finds no ride element with the id {}", Path(), GuiSpec->Id());
    return nullptr;
}

} // namespace VLM::Games::KLT::ControlConsole
