#pragma once

#include "ride/registry/Ride.h"
#include "ride/restraints/AbstractRestraintController.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// Counts the whole seconds of game time in which the active ride's restraints are closed and the operator, not a
/// recording, runs it. A park scene has one.
class RestraintTimeTracker : public engine::Component {
public:
    /// The seconds of the running phase; 0 outside one.
    float TimeInRide() const { return timeInRide; }
    /// Whether a second that ended now would count.
    bool StillActive() const;

    /// Within 0.2 s of the restraints' closing. A phase that ends with their opening raises nothing.
    engine::Event<> OnCountingStarted;
    /// Just before TimeInRide rises.
    engine::Event<> OnCountIncremented;
    /// The player left the ride, with this TimeInRide.
    engine::Event<float> OnCountingStopped;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void follow(rides::Ride* ride);
    engine::Routine count();

    engine::Ref<ISecurityMechanismStatus> securityState;
    engine::Ref<rides::Ride> activeRide;
    float timeInRide = 0;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
