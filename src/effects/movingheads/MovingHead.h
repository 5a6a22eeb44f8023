#pragma once

#include "engine/scene/Component.h"

/// The two angles, in degrees, that the pivots below a moving head's root are to take.
class MovingHead : public engine::Component {
public:
    static void Describe(engine::Fields<MovingHead>& fields);

    float BaseRotation() const { return baseRotation; }
    void SetBaseRotation(float degrees) { OnBaseRotationChanged.Raise(baseRotation = degrees); }
    /// 0 points along the head's y axis, and more tilts towards the base's z axis.
    float PointerRotation() const { return pointerRotation; }
    void SetPointerRotation(float degrees) { OnPointerRotationChanged.Raise(pointerRotation = degrees); }
    void resetToDefaults();

    /// Raised by every set.
    engine::Event<float> OnBaseRotationChanged;
    engine::Event<float> OnPointerRotationChanged;

protected:
    void OnStart() override;

private:
    float baseRotation = 0;
    float pointerRotation = 0;
};

/// Eases its object's local rotation about one axis towards a target, from the first target on.
class AbstractMovingHeadPivot : public engine::Component {
protected:
    /// The angle at which an x pivot points straight up.
    static constexpr float Upright = 270;

    AbstractMovingHeadPivot(engine::Vector3 axis, float startAngle) : axis(axis), myRotation(startAngle) {}

    void OnFrame() override;
    void moveTo(float degrees) { targetRotation = degrees; }
    /// The same for an angle from 0 to 360, the shorter way round.
    void turnTo(float degrees);

private:
    engine::Vector3 axis;
    float myRotation;
    /// The time constant of the easing, in seconds.
    float speedDampening = 0.1f;
    std::optional<float> targetRotation;
};

/// The yoke, which turns about y.
class MovingHeadBasePivot : public AbstractMovingHeadPivot {
public:
    MovingHeadBasePivot() : AbstractMovingHeadPivot(engine::Vector3::Up, 0) {}

protected:
    void OnWake() override;
};

/// The lamp in the yoke, which tilts about x, up to 80 degrees either way.
class MovingHeadPointerPivot : public AbstractMovingHeadPivot {
public:
    MovingHeadPointerPivot() : AbstractMovingHeadPivot(engine::Vector3::Right, Upright) {}

protected:
    void OnWake() override;
};
