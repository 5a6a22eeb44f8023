#pragma once

#include "engine/scene/Component.h"

/// Moves one angle, in degrees, of the moving head on its object. The settings take effect when the kind of movement is
/// set; with an interval of 0 the angle stays at 0.
class AbstractAngleAutomator : public engine::Component {
public:
    /// Ends the movement, and sets the angle to 0.
    void ResetAllValues();
    void recalculate();

    /// Seconds: for a turn, between two steps, or the pendulum's period over pi.
    float IntervalTime = 0;
    bool ClockWise = false;
    /// Stepping waits at 0 for one interval, and then goes to the second of these.
    std::vector<float> AvailablePositions;

protected:
    void OnStart() override { recalculate(); }

    virtual void beginMovement() = 0;
    virtual void setAngle(float degrees) = 0;
    void beginTurning() { StartRoutine(turn((ClockWise ? 360 : -360) / IntervalTime)); }
    void beginStepping();

private:
    engine::Routine turn(float speed);
    void NextArrayPosition();

    int currentArrayPosition = 0;
};

/// An automator with the kinds of movement of an enumeration that begins with Off.
template <class Kinds>
class AngleAutomator : public AbstractAngleAutomator {
public:
    using MovementType = Kinds;

    MovementType MyMovement() const { return myMovement; }
    void SetMyMovement(MovementType movement)
    {
        myMovement = movement;
        recalculate();
    }

private:
    MovementType myMovement = MovementType::Off;
};

enum class BaseMovement { Off, Constant, PointArray };

/// Turns the yoke.
class AutomatorBase : public AngleAutomator<BaseMovement> {
protected:
    void beginMovement() override;
    void setAngle(float degrees) override;
};

enum class DeviceMovement { Off, Constant };

/// Turns the cookie.
class AutomatorDevice : public AngleAutomator<DeviceMovement> {
protected:
    void beginMovement() override;
    void setAngle(float degrees) override;
};

enum class PointerMovement { Off, Pendulum, PointArray };

/// Tilts the lamp.
class AutomatorPointer : public AngleAutomator<PointerMovement> {
public:
    /// The pendulum's amplitude.
    float MaxAngle = 0;

protected:
    void beginMovement() override;
    void setAngle(float degrees) override;

private:
    engine::Routine swing(float speed);
};
