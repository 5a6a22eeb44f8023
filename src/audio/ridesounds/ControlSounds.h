#pragma once

#include "engine/scene/Component.h"

class VariableSound;

namespace VLM::Games::KLT::ControlConsole {

/// Base of a click that sounds, while it is enabled, from the control on its object.
class ControlSound3D : public engine::Component {
public:
    static void Describe(engine::Fields<ControlSound3D>& fields);

protected:
    void play();

private:
    std::shared_ptr<VariableSound> sound;
};

/// Sounds when the button goes down.
class ButtonSound3D : public ControlSound3D {
protected:
    void OnWake() override;
};

/// Sounds whenever the switch is set.
class TriggerSound3D : public ControlSound3D {
protected:
    void OnWake() override;
};

} // namespace VLM::Games::KLT::ControlConsole
