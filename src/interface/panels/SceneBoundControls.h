#pragma once

#include "ride/elements/MotorRideElement.h"
#include "ride/values/OperatorInputs.h"

/// Names the motors of a scene with one ride.
class MotorenGUIDataProvider : public engine::Component {
public:
    static void Describe(engine::Fields<MotorenGUIDataProvider>& fields);

    engine::Refs<rides::MotorRideElement> motorRideElements;
    engine::Refs<rides::MotorRideElement> zeroableRideElements;
};

/// Holds the scene's zeroable motors at 0 while "TmpZeroButton" is down, and then gives them their inputs back.
class TmpMotorTurndownGUI : public engine::Component {
public:
    static void Describe(engine::Fields<TmpMotorTurndownGUI>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct Motor {
        engine::Ref<rides::SimpleFloatValueProvider> input;
        float stored = 0;
    };

    /// Destroyed, with the own object, where there is nothing to turn down.
    engine::Ref<engine::Object> zeroButton;

    std::vector<Motor> motors;
    bool held = false;
};

/// Names the element of a scene that two buttons steer.
class LeftRightButtonDataProvider : public engine::Component {
public:
    static void Describe(engine::Fields<LeftRightButtonDataProvider>& fields);

    engine::Ref<rides::AbstractControlableRideElement> rideElementToSteer;
};

class LeftRightSteeredElementGUI : public engine::Component {
public:
    static void Describe(engine::Fields<LeftRightSteeredElementGUI>& fields);

    void leftPushed() { steer(1); }
    void rightPushed() { steer(-1); }
    void releaseLeftOrRight() { steer(0); }

protected:
    void OnStart() override;

private:
    void steer(float value);

    engine::Refs<engine::Object> toRemoveIfNoProvider;
    engine::Ref<rides::SimpleFloatValueProvider> input;
};
