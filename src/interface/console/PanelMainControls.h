#pragma once

#include "interface/console/Controls3D.h"

namespace VLM::Games::KLT::ControlConsole {

/// Gates the whole desk. It is live once the key has been turned and the on button pressed; the key, the off button
/// and the stop button each switch it off at once.
class PanelMainControls : public engine::Component {
public:
    static void Describe(engine::Fields<PanelMainControls>& fields);

    bool ControlsOn() const { return controlsOn; }
    /// Notifies also when nothing changes.
    void SetControlsOn(bool on);
    /// The desired value while the desk is live; else off, or 0.
    bool SecuredValue(bool desired) const { return controlsOn && desired; }
    float SecuredValue(float desired) const { return controlsOn ? desired : 0; }

    engine::Event<bool> ControlsStateChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ControlButton3D> globalOnButton;
    engine::Ref<ControlButton3D> globalOffButton;
    /// The key switch.
    engine::Ref<ControlTrigger3D> mainControl;
    engine::Ref<ControlButton3D> securityStop;

    bool controlsOn = false;
};

} // namespace VLM::Games::KLT::ControlConsole
