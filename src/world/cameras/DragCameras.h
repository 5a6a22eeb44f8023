#pragma once

#include "engine/scene/Component.h"

/// Follows a drag of the primary button that belongs to no control.
class PointerDrag {
public:
    static bool IsUnderWay();

    /// Once a frame: the pixels from the pointer back to where it was. None in a drag's first frame, and without one.
    std::optional<engine::Vector2> Advance();

private:
    std::optional<engine::Vector2> posOnLastUpdate;
};

/// The limits of a camera that turns in its place, as local Euler angles. They may straddle 0: 330 to 30.
class LookLimits {
public:
    static void Describe(engine::Fields<LookLimits>& fields);

protected:
    /// `drag` is in degrees, and points the way that a PointerDrag does.
    void lookAround(engine::Transform& camera, engine::Vector2 drag) const;

private:
    engine::Vector3 minRotation;
    engine::Vector3 maxRotation;
};

/// The centre and the floor of a camera that circles.
class OrbitTarget {
public:
    static void Describe(engine::Fields<OrbitTarget>& fields);

protected:
    /// `drag` is in degrees, and points the way that a PointerDrag does.
    void orbit(engine::Transform& camera, engine::Vector2 drag) const;

private:
    engine::Ref<engine::Transform> lookAtTarget;
    /// Below this local height it circles no further down.
    float minYPosition = -1;
};

namespace Quillon::Appearance::CameraUtility::Free {

/// Base of the cameras that a drag moves by its length times the frame time, alike on screens of any density.
class FreeCamera : public engine::Component {
public:
    static void Describe(engine::Fields<FreeCamera>& fields);

    static bool allowMovement() { return PointerDrag::IsUnderWay(); }

protected:
    virtual void moveFreeCamera(engine::Vector2 direction) = 0;

    void OnFrame() override;

private:
    float speed = 1;
    PointerDrag drag;
};

class LookAroundCamera : public FreeCamera, public LookLimits {
public:
    static void Describe(engine::Fields<LookAroundCamera>& fields);

protected:
    void moveFreeCamera(engine::Vector2 direction) override { lookAround(GetTransform(), direction); }
};

class OrbitCamera : public FreeCamera, public OrbitTarget {
public:
    /// The local pitch, 0 to 360.
    struct OrbitCameraBounds {
        static void Describe(engine::Fields<OrbitCameraBounds>& fields);

        float minXAngle = 0;
        float maxXAngle = 360;
    };

    static void Describe(engine::Fields<OrbitCamera>& fields);

protected:
    void moveFreeCamera(engine::Vector2 direction) override;

    void OnStart() override { moveFreeCamera({}); }

private:
    OrbitCameraBounds camBounds;
};

} // namespace Quillon::Appearance::CameraUtility::Free

/// Base of the two cameras that make their own sense of a drag.
class FreeCamera : public engine::Component {
protected:
    PointerDrag drag;
};

/// Turns at a constant rate in the direction of the drag, however long that is.
class SwipeCamera : public FreeCamera, public LookLimits {
public:
    static void Describe(engine::Fields<SwipeCamera>& fields);

protected:
    void OnFrame() override;

private:
    /// Degrees a second.
    float speed = 1;
};

/// Circles by a degree for each pixel.
class OmniCamera : public FreeCamera, public OrbitTarget {
public:
    static void Describe(engine::Fields<OmniCamera>& fields) { fields.Inherit<OrbitTarget>(); }

protected:
    void OnStart() override { orbit(GetTransform(), {}); }
    void OnFrame() override;
};
