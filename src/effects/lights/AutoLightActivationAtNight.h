#pragma once

#include "engine/scene/Component.h"
#include "world/daytime/ITimeOfDayController.h"

namespace engine {
class Light;
}

/// Lights the park from 20:00 to 8:00: the spotlights of the rides that nobody operates, the lamps in the booths, and
/// all lamps outside the rides, those one by one. It acts when the time is set and when a chunk of the park has
/// loaded, and does not follow the running clock.
class AutoLightActivationAtNight : public engine::Component {
protected:
    void OnStart() override { StartRoutine(listenToClock()); }

private:
    engine::Routine listenToClock();
    void applyTime();
    engine::Routine switchPark(bool on);

    engine::Ref<ITimeOfDayController> timeOfDayController;
};
