/*
 * Drives ride elements that take a float value, in two ways. The engine unit passes on the value
 * of a joystick or a knob, or a fixed one while the boarding button is held. The hydraulic unit
 * sends an end of the range to start moving and the present position to stop. Both are switched by
 * the on button through SetIsOn(), which tells the ride, updates the values and then repaints.
 */
#include "interface/console/FloatConsoleElements.h"

#include "ride/commands/ValueCommands.h"

namespace VLM::Games::KLT::ControlConsole {
namespace {

constexpr float BoardingValue = 0.1f;

} // namespace

void AbstractConsoleFloatElement::Describe(engine::Fields<AbstractConsoleFloatElement>& fields)
{
    fields.Required("onButton", &AbstractConsoleFloatElement::onButton);
}

void AbstractConsoleFloatElement::Initialize(rides::IRideElementGUISpec& spec, rides::ICommandExecuter& executer)
{
    AbstractConsoleElement::Initialize(spec, executer);
    onButton->ButtonPressEnded.Subscribe(this, [this] { SetIsOn(!_isOn); });
    onInitialize(spec);
}

void AbstractConsoleFloatElement::SetIsOn(bool on)
{
    if (!GuiSpec)
        return;
    // With the desk off, a request for on is sent as off. The activation command goes out on every
    // call, even when the state stays the same.
    _isOn = on && controlsOn();
    execute<rides::ActivateElementCommand>(GuiSpec->Id(), _isOn);
    updateValues();
    onButton->SetGlow(_isOn);
    onUpdateRepresentation();
}

void AbstractConsoleFloatElement::sendValue(float value) const
{
    if (GuiSpec)
        execute<rides::SetFloatValueCommand>(GuiSpec->Id(), value);
}

void EngineConsoleFloatElement::Describe(engine::Fields<EngineConsoleFloatElement>& fields)
{
    fields.Inherit<AbstractConsoleFloatElement>();
    fields.Required("boardingButton", &EngineConsoleFloatElement::boardingButton);
    fields.Required("joystick", &EngineConsoleFloatElement::joystick);
    fields.Required("poti", &EngineConsoleFloatElement::poti);
}

engine::Status EngineConsoleFloatElement::Validate() const
{
    // onInitialize() uses the control it finds without a null test, so both candidates are checked
    // here, although only one of them is kept.
    if (!joystick->FindInChildren<DragBasedControl3D>() || !poti->FindInChildren<DragBasedControl3D>())
        return engine::Fail("the joystick and the poti each need a DragBasedControl3D");
    return {};
}

void EngineConsoleFloatElement::SetEngineValue(float value)
{
    // While the unit or the desk is off, moving the handle still sends a command, but with 0.
    _engineValue = IsOn() && controlsOn() ? value : 0;
    sendValue(_engineValue);
}

void EngineConsoleFloatElement::onInitialize(const rides::IRideElementGUISpec& spec)
{
    const rides::PanelSpec panel = spec.PanelSpec();
    if (panel.SupportsBoardingButton) {
        boardingButton->ButtonPressStarted.Subscribe(this, [this] { SetEngineValue(BoardingValue); });
        boardingButton->ButtonPressEnded.Subscribe(this, &EngineConsoleFloatElement::updateValues);
    } else {
        engine::Destroy(boardingButton->GetObject());
    }

    engine::Destroy((panel.UsesPanelJoystick ? poti : joystick)->GetObject());
    elementInUse = (panel.UsesPanelJoystick ? joystick : poti)->FindInChildren<DragBasedControl3D>();
    // The control takes over the spec's range, so its values can be sent on without conversion.
    elementInUse->SetRange(spec.FloatMinValue(), spec.FloatMaxValue());
    elementInUse->StateChanged.Subscribe(this, &EngineConsoleFloatElement::SetEngineValue);
}

void HydraulicConsoleFloatElement::Describe(engine::Fields<HydraulicConsoleFloatElement>& fields)
{
    fields.Inherit<AbstractConsoleFloatElement>();
    fields.Required("downButton", &HydraulicConsoleFloatElement::downButton);
    fields.Required("offButton", &HydraulicConsoleFloatElement::offButton);
    fields.Required("upButton", &HydraulicConsoleFloatElement::upButton);
}

void HydraulicConsoleFloatElement::onInitialize(const rides::IRideElementGUISpec&)
{
    upButton->ButtonPressEnded.Subscribe(this, [this] { startMoving(1); });
    downButton->ButtonPressEnded.Subscribe(this, [this] { startMoving(-1); });
    offButton->ButtonPressEnded.Subscribe(this, [this] {
        // Stopping first sends the present position while the unit is still on; the deactivation
        // follows.
        stop();
        SetIsOn(false);
    });
    elementValues = findRideElement();
}

void HydraulicConsoleFloatElement::onUpdateRepresentation()
{
    // The direction is only ever assigned 1, -1 or 0, so the exact comparison holds.
    upButton->SetGlow(_direction == 1);
    downButton->SetGlow(_direction == -1);
}

void HydraulicConsoleFloatElement::setDirection(float direction)
{
    _direction = IsOn() ? direction : 0;
    // With a range from 0 to 10, direction 1 sends 10 and direction -1 sends 0.
    if (shouldMove && GuiSpec)
        sendValue(
            engine::Lerp(GuiSpec->FloatMinValue(), GuiSpec->FloatMaxValue(), engine::InverseLerp(-1, 1, _direction)));
    else if (elementValues)
        sendValue(elementValues->CurrentRelativeValue());
    onUpdateRepresentation();
}

void HydraulicConsoleFloatElement::startMoving(float direction)
{
    // Read before stop() resets it to 0. A second press of the same button therefore only stops,
    // while the other button stops and then reverses.
    const float before = _direction;
    stop();
    if (before == direction)
        return;
    shouldMove = true;
    setDirection(direction);
    StartRoutine(stopAtTheEnd());
}

void HydraulicConsoleFloatElement::stop()
{
    // Cleared before setDirection(), which uses it to choose between an end of the range and the
    // present position.
    shouldMove = false;
    setDirection(0);
    // Ends the watch over the earlier movement, so that it cannot stop the next one.
    StopAllRoutines();
}

engine::Routine HydraulicConsoleFloatElement::stopAtTheEnd()
{
    const auto isAt = [this](float end) { return engine::Approximately(elementValues->CurrentRelativeValue(), end); };
    // Waits before the first test, so an element that starts at one end has a second to leave it.
    // Without an element the movement ends after that second.
    do {
        co_await engine::Seconds(1);
    } while (elementValues && !isAt(1) && !isAt(0));
    stop();
}

} // namespace VLM::Games::KLT::ControlConsole
