#pragma once

#include "effects/runninglights/AbstractRunningLight.h"
#include "effects/runninglights/AbstractRunningLightGroup.h"

/// Plays on a group of lamps: the group's channel 1 shows the program's channel 0.
class RunningLightForGroup : public AbstractRunningLight {
public:
    static void Describe(engine::Fields<RunningLightForGroup>& fields);

    void SetGroup(AbstractRunningLightGroup* newGroup) { group = newGroup; }

protected:
    void OnWake() override;
    void runningLightUpdate(float programTime) override;
    /// The last update darkens the channels.
    void stopRunningLight() override {}

private:
    /// By default the one beside it.
    engine::Ref<AbstractRunningLightGroup> group;
};
