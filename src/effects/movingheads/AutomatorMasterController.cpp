/*
 * Turns a preset and one global interval into settings for the automators on the same object, and
 * restarts them together. Turning on switches the lamp and automators first and then recalculates,
 * which brings the head to rest, sets up base, cookie and pointer, notes the time and sets the
 * colours. A new preset goes through the whole of TurnOn, because the lamp is dark while there is
 * none; a new interval only recalculates.
 */
#include "effects/movingheads/AutomatorMasterController.h"

#include "effects/movingheads/AngleAutomators.h"
#include "effects/movingheads/LightDevices.h"
#include "effects/movingheads/MovingHead.h"
#include "effects/movingheads/ToggleAutomators.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

using namespace engine;

void AutomatorMasterController::Describe(Fields<AutomatorMasterController>& fields)
{
    fields.Required("colorList", &AutomatorMasterController::colorList);
    fields.Optional("currentColorScheme", &AutomatorMasterController::currentColorScheme);
    fields.Optional("globalInterval", &AutomatorMasterController::globalInterval);
    fields.Optional("preset", &AutomatorMasterController::preset);
}

void AutomatorMasterController::SetPreset(std::shared_ptr<MovingHeadPreset> show)
{
    preset = std::move(show);
    if (isOn)
        TurnOn();
}

void AutomatorMasterController::SetGlobalInterval(float seconds)
{
    globalInterval = seconds;
    if (isOn)
        recalculate();
}

void AutomatorMasterController::SetCurrentColorScheme(int index)
{
    currentColorScheme = index;
    setColor();
}

void AutomatorMasterController::TurnOn()
{
    if (!preset && noPreset.First())
        Log::Warning("{} has no preset, and stays dark", Path());
    switchDevice(preset != nullptr);
    recalculate();
    // Set even without a preset, so that SetPreset sees a head that is meant to be on and lights
    // it at once.
    isOn = true;
}

void AutomatorMasterController::TurnOff()
{
    switchDevice(false);
    automator<AutomatorToggleColorArray>().CancelTimedCalls();
    automator<AutomatorBase>().ResetAllValues();
    automator<AutomatorPointer>().ResetAllValues();
    isOn = false;
}

void AutomatorMasterController::OnStart()
{
    TurnOn();
    hasStarted = true;
}

void AutomatorMasterController::OnEnable()
{
    // Does nothing until OnStart has run, which leaves the first show to TurnOn; a later enabling
    // begins the show anew.
    if (hasStarted)
        recalculate();
}

void AutomatorMasterController::switchDevice(bool on)
{
    if (auto* lamp = FindComponent<ILightToggleable>())
        lamp->SetDeviceOn(on);
    automator<AutomatorBase>().SetEnabled(on);
    // Called only for its effect of adding the automator if it is absent; its enabled state does
    // not follow the switch.
    automator<AutomatorDevice>();
    automator<AutomatorPointer>().SetEnabled(on);
    automator<AutomatorToggleColorArray>().SetEnabled(on);
}

void AutomatorMasterController::recalculate()
{
    // The three functions for base, cookie and pointer dereference the preset and rely on this
    // check.
    if (!preset)
        return;
    if (auto* movingHead = FindComponent<MovingHead>())
        movingHead->resetToDefaults();
    recalculateBase();
    recalculateCookie();
    recalculatePointer();
    // Must come before setColor, which measures the progress of the colour round from this time.
    loopStartTime = Time::Now();
    setColor();
}

void AutomatorMasterController::recalculateBase()
{
    auto& base = automator<AutomatorBase>();
    const bool turns = preset->baseIntervalScale > 0;
    // With a global interval of 2 seconds, a turn scale of 3 gives one turn in 6 seconds; a turn
    // scale of 0 and an array scale of 0.5 give a step every second.
    base.IntervalTime = globalInterval * (turns ? preset->baseIntervalScale : preset->baseArrayIntervalScale);
    base.ClockWise = preset->baseClockwise;
    base.AvailablePositions = preset->basePositionArray;
    const bool steps = base.AvailablePositions.size() > 1;
    // Comes last, since setting the movement restarts the automator with the fields filled in
    // above.
    base.SetMyMovement(turns ? BaseMovement::Constant : steps ? BaseMovement::PointArray : BaseMovement::Off);
}

void AutomatorMasterController::recalculateCookie()
{
    auto& device = automator<AutomatorDevice>();
    device.IntervalTime = globalInterval * preset->DeviceIntervalScale;
    device.ClockWise = preset->DeviceClockwise;
    device.SetMyMovement(preset->DeviceIntervalScale > 0 ? DeviceMovement::Constant : DeviceMovement::Off);
}

void AutomatorMasterController::recalculatePointer()
{
    auto& pointer = automator<AutomatorPointer>();
    const bool swings = preset->pendulumIntervalScale > 0;
    pointer.IntervalTime =
        globalInterval * (swings ? preset->pendulumIntervalScale : preset->pointerArrayIntervalScale);
    pointer.MaxAngle = preset->angleMultiplier;
    pointer.AvailablePositions = preset->pointerPositionArray;
    // Scales the automator's own copy; scaling the preset's array would multiply it again at each
    // recalculation. A position of 0.5 with a multiplier of 60 becomes 30 degrees.
    for (float& position : pointer.AvailablePositions)
        position *= preset->angleMultiplier;
    const bool steps = pointer.AvailablePositions.size() > 1;
    pointer.SetMyMovement(swings  ? PointerMovement::Pendulum
                          : steps ? PointerMovement::PointArray
                                  : PointerMovement::Off);
}

void AutomatorMasterController::setColor()
{
    const std::span<const Color> scheme = colorList->ColorsOf(currentColorScheme);
    // Guards the two lines below against an empty scheme and an interval of 0, for which fmod has
    // no usable result.
    const bool runs = globalInterval > 0 && !scheme.empty();
    auto& colors = automator<AutomatorToggleColorArray>();
    colors.AvailableColors.assign(scheme.begin(), scheme.end());
    colors.IntervalTime = runs ? globalInterval / static_cast<float>(scheme.size()) : 0;
    // The time already spent in the current round: 10 seconds into a show with an interval of 4,
    // this is 2, so a new scheme joins halfway through.
    colors.LoopProgress = runs ? static_cast<float>(std::fmod(Time::Now() - loopStartTime, globalInterval)) : 0;
    colors.recalculate();
}
