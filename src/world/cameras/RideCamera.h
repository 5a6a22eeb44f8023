#pragma once

#include "engine/render/Camera.h"

/// Base of a ride's cameras. Its object is switched on to show it, and has the camera on or below it.
class AbstractRideCamera : public engine::Component {
public:
    /// Null when content forgot it.
    engine::Camera* Camera();

private:
    engine::Ref<engine::Camera> cam;
};

/// A view that the operator can choose.
class RideCamera : public AbstractRideCamera {
public:
    enum class RideCameraType { Static, Follower, OnRide, Orbit, Operator, Technical, Free };

    static void Describe(engine::Fields<RideCamera>& fields);

    RideCameraType Type() const { return type; }
    /// Its place in a list of cameras: free ones first, then orbit, operator, on-ride, follower, technical and static.
    int Order() const;

private:
    RideCameraType type = RideCameraType::Static;
    /// Among those of its type.
    int order = 0;
};

/// Looks at the ride's sign while that is edited.
class CustomizationCamera : public AbstractRideCamera {};
