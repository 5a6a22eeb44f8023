#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

class RideSeat;

/// While an on-ride camera is on, hides whoever sits on its seat, so that it does not look through his head.
class CameraSeatHider : public engine::Component {
public:
    static void Describe(engine::Fields<CameraSeatHider>& fields);

    /// Shows what was hidden, and stops waiting for a visitor to sit down.
    void ShowOccupant();
    /// The same, and forgets him.
    void RemoveOccupantFromSeat();

protected:
    void OnEnable() override { StartRoutine(attachToSeat()); }
    void OnDisable() override;

private:
    engine::Routine attachToSeat();
    RideSeat* findNearestSeat() const;
    void followOccupation();
    engine::Routine hideOnceSeated();
    void hideOccupant();

    /// By default the ride's nearest seat.
    engine::Ref<RideSeat> associatedSeat;
    engine::Refs<engine::Renderer> OccupantRenderers;
};
