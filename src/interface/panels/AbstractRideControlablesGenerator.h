#pragma once

#include "engine/core/Lists.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::RideControl {
class AbstractControlableRideElement;
}

namespace RideElementGUIHelper {

/// Null for an element that the controls are not to show.
rides::RideElementGUISpecification* SpecificationForElement(const engine::Component& element);
/// The active ride's first element of that type; null when there is none, or no ride.
rides::AbstractControlableRideElement* ElementOfTypeForCurrentRide(rides::ElementType type);

} // namespace RideElementGUIHelper

/// Base of whatever belongs to the ride being operated. It follows the active ride while it is enabled, so put it on
/// an object that is active from the start. A subclass that overrides OnEnable or OnDisable calls the base's.
class AbstractRideControlablesGenerator : public engine::Component {
public:
    /// Of the ride handled last, even after it was left. Null when that ride has none.
    rides::ICommandExecuter* CommandExecuter() const { return commandExecuter; }
    void SetCommandExecuter(rides::ICommandExecuter* executer) { commandExecuter = executer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Another ride than the last one is active: build its controls. `oldRide` may be null.
    virtual void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) = 0;
    /// Remove the key mappings and listeners that must not work without a ride. It may run twice in a row.
    virtual void RideDeactivated() {}
    /// The last ride is active again, and its controls still stand: restore what RideDeactivated, which has always
    /// run before, took away.
    virtual void RideReactivated(rides::Ride&) {}

    /// `execute<rides::SetBoolValueCommand>(brake, true)`
    template <class Command, class... Arguments>
    void execute(Arguments&&... arguments) const
    {
        if (commandExecuter)
            commandExecuter->Execute(std::make_shared<Command>(std::forward<Arguments>(arguments)...));
    }

    /// The ride's active components of that class that have a specification, by its type and then in tree order.
    template <class T>
    static engine::Refs<T> findControlableRideElements(const rides::Ride& ride)
    {
        using RideElementGUIHelper::SpecificationForElement;
        engine::Refs<T> elements = ride.FindAllInChildren<T>();
        std::erase_if(elements, [](const T* element) { return !SpecificationForElement(*element); });
        engine::SortBy(elements, [](const T* element) { return SpecificationForElement(*element)->Type(); });
        return elements;
    }

private:
    void handleRide(rides::Ride* newRide, rides::Ride* oldRide);

    engine::Ref<rides::ICommandExecuter> commandExecuter;
    engine::Ref<rides::Ride> oldHandledRide;
};
