#pragma once

#include "ride/constraints/AbstractRideConstraint.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// Applies while one local Euler angle of a transform is near any of some angles.
class LocalEulerBelowThreshold : public DescribedConstraint {
public:
    static void Describe(engine::Fields<LocalEulerBelowThreshold>& fields);
    engine::Status Validate() const override;

    bool Applies() override;

private:
    std::vector<float> allowedAngles;
    /// 0 to 2 for x to z.
    int axis = 0;
    /// In degrees.
    float threshold = 0;
    engine::Ref<engine::Transform> transformToCheck;
};

/// Applies while a transform is turned two degrees or more from its local rotation at start; never without one.
class NotInInitialPositionConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<NotInInitialPositionConstraint>& fields);

    bool Applies() override;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Transform> rotatingElement;

    engine::Quaternion initialRotation;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints

namespace Orvane::Simulations::Rides::RideControl::Constraints {

/// Applies while the up directions of two transforms are `threshold` degrees or more apart.
class RelativeLocalEulerBelowThreshold : public rides::DescribedConstraint {
public:
    static void Describe(engine::Fields<RelativeLocalEulerBelowThreshold>& fields);

    bool Applies() override;

private:
    /// The values do not matter. An empty list switches the constraint off.
    std::vector<float> allowedAngles{0};
    float threshold = 0;
    engine::Ref<engine::Transform> transformToCheck;
    engine::Ref<engine::Transform> relativeToTarget;
};

} // namespace Orvane::Simulations::Rides::RideControl::Constraints
