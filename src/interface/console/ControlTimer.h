#pragma once

#include "ride/tracking/RestraintTimeTracker.h"

namespace engine {
class WorldText;
}

namespace VLM::Games::KLT::ControlConsole {

/// Shows for how long the restraints have been closed, in minutes and seconds.
class ControlTimer : public engine::Component {
public:
    static void Describe(engine::Fields<ControlTimer>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine followTracker();
    void show(float seconds);

    engine::Ref<engine::WorldText> text;

    engine::Ref<rides::RestraintTimeTracker> timeTracker;
};

} // namespace VLM::Games::KLT::ControlConsole
