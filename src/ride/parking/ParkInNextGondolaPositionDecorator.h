#pragma once

#include "ride/parking/AbstractParkableDecorator.h"
#include "ride/parking/ParkSpeedMetrics.h"
#include "ride/restraints/MultipleIndependentRestraintsController.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking {

/// Creeps on until the next gondola stands in the boarding area, so that each parking brings up another one. It
/// counts as parked for as long as the same restraints stay there.
class ParkInNextGondolaPositionDecorator : public AbstractParkableDecorator {
public:
    static void Describe(engine::Fields<ParkInNextGondolaPositionDecorator>& fields);

    Restraints::MultipleIndependentRestraintsController* RestraintsController() const { return restraintsController; }
    /// Those that stood in the boarding areas when the last parking arrived.
    const Restraints::RestraintControllers& getRestraintsToIgnoreOnNextCheck() const { return ignoreOnNextCheck; }

    /// A parked, idle element settles eight times as fast, so that it does not roll on out of the area.
    float AccelerationIntervalFactor() const override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    float calculateParkingValue() override;
    bool isParked() const override { return cachedIsParked; }
    /// The last answer was about the gondola that is now to be left behind.
    void onParkingBegan() override { checkParked(); }

private:
    void checkParked();
    bool hasNextGondolaArrived() const;

    int expectedRestraintControllersIfParked = 2;
    bool forceParkOnStart = false;
    /// Set it as the element's.
    bool inFixedUpdate = false;
    /// Stages that have to be parked as well.
    engine::Refs<AbstractParkableDecorator> parkDependencies;
    /// The slowest relative speed, and the fastest at which a gondola counts as arrived.
    float parkSpeed = 0.1f;
    engine::Ref<Restraints::MultipleIndependentRestraintsController> restraintsController;
    engine::Ref<AbstractParkSpeedMetricProvider> speedMetricProvider;

    Restraints::RestraintControllers ignoreOnNextCheck;
    Restraints::RestraintControllers lastSeenRestraintControllers;
    bool cachedIsParked = false;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking
