#pragma once

#include "effects/runninglights/ISwitchableRunningLight.h"
#include "effects/runninglights/RunningLightProgram.h"
#include "engine/scene/Component.h"

/// Plays a program by a clock of its own, which stands still while the light is off or paused. Without a program it
/// does nothing at all: the lamps keep what they show.
class AbstractRunningLight : public engine::Component, public ISwitchableRunningLight {
public:
    static void Describe(engine::Fields<AbstractRunningLight>& fields);

    bool IsOn() const override { return isOn; }
    void SetIsOn(bool on) override { isOn = on; }
    /// The light's own name, not its object's.
    const std::string& Name() const override { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    const SharedProgram& CurrentProgram() const { return currentProgram; }
    void SetCurrentProgram(SharedProgram program) { currentProgram = std::move(program); }

    /// Whether the strobe pauses this light.
    bool DeactivateOnStrobe() const { return deactivateOnStrobe; }
    void SetDeactivateOnStrobe(bool deactivate) { deactivateOnStrobe = deactivate; }

    bool isRunning() const { return isOn && !TemporaryOff; }

    /// Seconds of program time in a second of game time.
    float Speed = 1;
    /// The strobe's pause.
    bool TemporaryOff = false;

protected:
    void OnFrame() override;

    /// Called each frame while the light runs, and once more when it has stopped. There is a program.
    virtual void runningLightUpdate(float programTime) = 0;
    virtual void stopRunningLight() = 0;

private:
    bool isOn = true;
    bool deactivateOnStrobe = true;
    std::string name;
    /// Seconds of program time by which it runs ahead of others with the same program.
    float timeOffset = 0;

    SharedProgram currentProgram;
    bool stoppedLight = false;
    float time = 0;
};
