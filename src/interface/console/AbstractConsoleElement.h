#pragma once

#include "interface/console/PanelMainControls.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/elements/RideElementGUISpecification.h"

namespace VLM::Games::KLT::ControlConsole {

/// The unit on the desk for one of the ride's controllable elements. It reaches the ride only by commands that name
/// the element's id, and does nothing until it is initialized.
class AbstractConsoleElement : public engine::Component {
public:
    /// Once, right after the unit is made. It sends nothing.
    virtual void Initialize(rides::IRideElementGUISpec& spec, rides::ICommandExecuter& executer);

protected:
    /// The desk was switched on or off.
    virtual void MainStateChanged(bool) {}
    /// Names the element on every label that is not tagged "ignore".
    virtual void adjustLabels();

    /// Without main controls the desk is never live.
    bool controlsOn() const { return MainControls && MainControls->ControlsOn(); }
    /// The moving part that the element's input drives. When there is none, that is logged.
    rides::AbstractControlableRideElement* findRideElement() const;

    template <class Command, class... Arguments>
    void execute(Arguments... arguments) const
    {
        if (Executer)
            Executer->Execute(std::make_shared<Command>(arguments...));
    }

    std::string rideId;
    engine::Ref<PanelMainControls> MainControls;
    engine::Ref<rides::ICommandExecuter> Executer;
    engine::Ref<rides::IRideElementGUISpec> GuiSpec;
};

} // namespace VLM::Games::KLT::ControlConsole
