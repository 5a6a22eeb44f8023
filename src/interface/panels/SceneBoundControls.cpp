/*
 * Connects on-screen buttons to ride elements that a data component in the scene names. Both GUI
 * components search for their data component once, at start, and remove the objects that are
 * useless if it is missing. TmpMotorTurndownGUI then follows a held button over the frames,
 * storing inputs in OnFrame and overriding them in OnLateFrame. LeftRightSteeredElementGUI just
 * writes a value at each button event.
 */
#include "interface/panels/SceneBoundControls.h"

#include "engine/core/Living.h"
#include "engine/input/Input.h"
#include "engine/scene/Search.h"

using namespace engine;
using namespace rides;

void MotorenGUIDataProvider::Describe(Fields<MotorenGUIDataProvider>& fields)
{
    fields.Optional("motorRideElements", &MotorenGUIDataProvider::motorRideElements);
    fields.Optional("zeroableRideElements", &MotorenGUIDataProvider::zeroableRideElements);
}

void TmpMotorTurndownGUI::Describe(Fields<TmpMotorTurndownGUI>& fields)
{
    fields.Optional("zeroButton", &TmpMotorTurndownGUI::zeroButton);
}

void TmpMotorTurndownGUI::OnStart()
{
    if (const auto* holder = FindLoaded<MotorenGUIDataProvider>())
        for (const MotorRideElement& motor : Living(holder->zeroableRideElements))
            if (auto* input = motor.FindComponent<SimpleFloatValueProvider>())
                motors.push_back({input});
    if (motors.empty()) {
        Destroy(zeroButton);
        Destroy(GetObject());
    }
}

void TmpMotorTurndownGUI::OnFrame()
{
    const bool down = Use<Input>().Button("TmpZeroButton").held;
    // The exchange stores the new state and returns the old one, so the loop below runs only in
    // the frame of a press or a release.
    if (std::exchange(held, down) == down)
        return;
    for (Motor& motor : motors) {
        // A motor at 0.7 has 0.7 stored on the press, before OnLateFrame first writes 0, and gets
        // 0.7 back on the release. Storing after that write would keep 0.
        if (motor.input && down)
            motor.stored = motor.input->InputValue();
        else if (motor.input)
            motor.input->SetInputValue(motor.stored);
    }
}

void TmpMotorTurndownGUI::OnLateFrame()
{
    // Written again in each frame of the hold, so that an input another control sets in between
    // does not last.
    for (const Motor& motor : motors)
        if (held && motor.input)
            motor.input->SetInputValue(0);
}

void LeftRightButtonDataProvider::Describe(Fields<LeftRightButtonDataProvider>& fields)
{
    fields.Required("rideElementToSteer", &LeftRightButtonDataProvider::rideElementToSteer);
}

void LeftRightSteeredElementGUI::Describe(Fields<LeftRightSteeredElementGUI>& fields)
{
    fields.Optional("toRemoveIfNoProvider", &LeftRightSteeredElementGUI::toRemoveIfNoProvider);
    fields.Operation("leftPushed", &LeftRightSteeredElementGUI::leftPushed);
    fields.Operation("rightPushed", &LeftRightSteeredElementGUI::rightPushed);
    fields.Operation("releaseLeftOrRight", &LeftRightSteeredElementGUI::releaseLeftOrRight);
}

void LeftRightSteeredElementGUI::OnStart()
{
    if (const auto* holder = FindLoaded<LeftRightButtonDataProvider>(); holder && holder->rideElementToSteer) {
        // Stays null if the element takes no float input; the buttons are then kept, and steer
        // does nothing.
        input = holder->rideElementToSteer->FindComponent<SimpleFloatValueProvider>();
        return;
    }
    for (Object* useless : toRemoveIfNoProvider)
        Destroy(useless);
}

// The value stays in the input until something sets it again, so the release of a button has to be
// sent too to bring it back to 0.
void LeftRightSteeredElementGUI::steer(float value)
{
    if (input)
        input->SetInputValue(value);
}
