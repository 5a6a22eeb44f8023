/*
 * Turns the presses and the key of the desk into one on/off state and tells listeners about it.
 * Every input ends in SetControlsOn, which stores the state before it raises the event, so a
 * listener that asks for a secured value gets the new one. Inputs are heard only while the
 * component is enabled.
 */
#include "interface/console/PanelMainControls.h"

namespace VLM::Games::KLT::ControlConsole {

void PanelMainControls::Describe(engine::Fields<PanelMainControls>& fields)
{
    fields.Required("globalOnButton", &PanelMainControls::globalOnButton);
    fields.Required("globalOffButton", &PanelMainControls::globalOffButton);
    fields.Required("mainControl", &PanelMainControls::mainControl);
    fields.Required("securityStop", &PanelMainControls::securityStop);
}

void PanelMainControls::SetControlsOn(bool on)
{
    controlsOn = on;
    globalOnButton->SetGlow(on);
    ControlsStateChanged.Raise(on);
}

void PanelMainControls::OnEnable()
{
    // The stop acts as soon as it is pressed; the on and off buttons wait for the release.
    securityStop->ButtonPressStarted.Subscribe(this, [this] { SetControlsOn(false); });
    globalOffButton->ButtonPressEnded.Subscribe(this, [this] { SetControlsOn(false); });
    // With the key off, this press sends off rather than being ignored.
    globalOnButton->ButtonPressEnded.Subscribe(this, [this] { SetControlsOn(mainControl->IsOn()); });
    // Turning the key on changes nothing by itself; the on button must follow.
    mainControl->StateChanged.Subscribe(this, [this](bool on) {
        if (!on)
            SetControlsOn(false);
    });
}

void PanelMainControls::OnDisable()
{
    // The controls are our children, so they are all still there.
    securityStop->ButtonPressStarted.Unsubscribe(this);
    globalOffButton->ButtonPressEnded.Unsubscribe(this);
    globalOnButton->ButtonPressEnded.Unsubscribe(this);
    mainControl->StateChanged.Unsubscribe(this);
}

} // namespace VLM::Games::KLT::ControlConsole
