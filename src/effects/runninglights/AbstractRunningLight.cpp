/*
 * Advances a light's program clock each frame and hands the time to the subclass. When the light
 * stops, it is told so once and updated once more, and then left alone until it runs again.
 */
#include "effects/runninglights/AbstractRunningLight.h"

using namespace engine;

void AbstractRunningLight::Describe(Fields<AbstractRunningLight>& fields)
{
    fields.Optional("isOn", &AbstractRunningLight::isOn);
    fields.Optional("deactivateOnStrobe", &AbstractRunningLight::deactivateOnStrobe);
    fields.Optional("name", &AbstractRunningLight::name);
    fields.Optional("speed", &AbstractRunningLight::Speed);
    fields.Optional("timeOffset", &AbstractRunningLight::timeOffset);
}

void AbstractRunningLight::OnFrame()
{
    if (!currentProgram)
        return;
    if (isRunning()) {
        // Speed scales the step and not the total, so a change of speed does not make the program
        // jump. At speed 2, a frame of 0.02 s adds 0.04 s.
        time += Time::Delta() * Speed;
        runningLightUpdate(time + timeOffset);
        stoppedLight = false;
    } else if (!stoppedLight) {
        // The flag starts as false, so a light that is off from the beginning is also stopped
        // once, as soon as it has a program.
        stopRunningLight();
        stoppedLight = true;
        runningLightUpdate(time);
    }
}
