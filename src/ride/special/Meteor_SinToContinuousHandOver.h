#pragma once

#include "engine/animation/Curve.h"
#include "engine/physics/HingeJoint.h"
#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/elements/MotorRideElement.h"

namespace VLM::Simulations::KLT::RideControl::Custom {

/// A swing that may go over the top. While looping is allowed it turns on the way it was going, slowly over the top.
/// Afterwards it turns on until an update finds it within a degree of the bottom, or just past it, where the sine takes
/// over in phase.
class Meteor_SinToContinuousHandOver : public SinMotorRideElement {
public:
    static void Describe(engine::Fields<Meteor_SinToContinuousHandOver>& fields);

protected:
    void doUpdate() override;

private:
    void swing();
    void turnOn(float angle);

    engine::Ref<Constraints::AbstractRideConstraint> constraintThatAllowsLoop;
    /// Its angle is the swing's, 0 at the bottom. A hinge without a body, beside this element, will do.
    engine::Ref<engine::HingeJoint> jointForMeasuringAngle;

    /// The share of the full speed, by angle.
    engine::Curve loopSpeedCurve{{-180, 0.25f}, {-90, 0.9f}, {0, 1}, {90, 1}, {180, 0.25f}};
    /// Degrees a second.
    float measuredRotationSpeed = 0;
    float lastAngle = 0;
    bool savedDirection = false;
    float direction = 0;
    /// Whether the sine is in phase with the angle.
    bool enforcedAngleAfterLoop = true;
};

} // namespace VLM::Simulations::KLT::RideControl::Custom
