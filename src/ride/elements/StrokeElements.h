#pragma once

#include "ride/elements/AbstractControlableRideElement.h"

namespace VLM::Simulations::KLT::RideControl {

/// Tilts its object from the world rotation of one mark to that of another as the value goes from 0 to 1.
class HydraulicRideElement : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<HydraulicRideElement>& fields);

protected:
    void doUpdate() override;

private:
    engine::Ref<engine::Transform> fullEngagedRotation;
    engine::Ref<engine::Transform> idleRotation;
};

/// Slides its object from one mark to another as the value goes from 0 to 1.
class LiftRideElement : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<LiftRideElement>& fields);

protected:
    void doUpdate() override;

private:
    engine::Ref<engine::Transform> end;
    engine::Ref<engine::Transform> start;
};

} // namespace VLM::Simulations::KLT::RideControl
