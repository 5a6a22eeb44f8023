/*
 * Binds a control's event to a sound: on waking, the component looks for the control and
 * subscribes play, which spawns the sound only while the component is active and enabled. Without
 * a control, nothing is subscribed.
 */
#include "audio/ridesounds/ControlSounds.h"

#include "audio/effects/SoundSpawner.h"
#include "interface/console/Controls3D.h"

namespace VLM::Games::KLT::ControlConsole {

void ControlSound3D::Describe(engine::Fields<ControlSound3D>& fields)
{
    fields.Required("sound", &ControlSound3D::sound);
}

void ControlSound3D::play()
{
    if (IsActiveAndEnabled())
        SpawnSoundAt(*this, sound.get());
}

void ButtonSound3D::OnWake()
{
    if (auto* button = FindComponent<ControlButton3D>())
        button->ButtonPressStarted.Subscribe(this, &ButtonSound3D::play);
}

void TriggerSound3D::OnWake()
{
    if (auto* trigger = FindComponent<ControlTrigger3D>())
        trigger->StateChanged.Subscribe(this, &TriggerSound3D::play);
}

} // namespace VLM::Games::KLT::ControlConsole
