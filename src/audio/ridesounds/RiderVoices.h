#pragma once

#include "engine/scene/Component.h"

/// Sits on a gondola, and lets the AmbientSoundGenerator beside it run only while the ride has riders and is fast.
class RiderVoices : public engine::Component {
public:
    static void Describe(engine::Fields<RiderVoices>& fields);

protected:
    void OnEnable() override { StartRoutine(watch()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine watch();

    /// Metres a second.
    float thrillingSpeed = 5;
};
