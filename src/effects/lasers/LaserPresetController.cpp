/*
 * Steps through a show's commands in a loop, sending the aim and the timing to the LaserController
 * and the number and spread of beams to the LaserAngleController. Switching on, a new preset and a
 * jump to a step all lead to PerformAction, which drops the running routine and starts another.
 * The device animates each move by itself while the routine just waits for the step's duration.
 */
#include "effects/lasers/LaserPresetController.h"

#include "effects/lasers/LaserController.h"
#include "effects/lasers/LaserFan.h"
#include "engine/content/Fields.h"
#include "engine/core/Lists.h"

using namespace engine;

void LaserPresetController::Describe(Fields<LaserPresetController>& fields)
{
    fields.Required("colorList", &LaserPresetController::colorList);
    fields.Optional("colorSchemeIndex", &LaserPresetController::colorSchemeIndex);
    fields.Optional("preset", &LaserPresetController::preset);
    fields.Optional("speedAmplify", &LaserPresetController::speedAmplify);
}

void LaserPresetController::SetIsOn(bool on)
{
    isOn = on;
    if (on)
        return Recalculate();
    StopAllRoutines();
    // The device carries on with its current move after the routine has stopped, so the beams and
    // the plane are hidden here.
    showBeams(0, 0);
}

void LaserPresetController::SetPreset(std::shared_ptr<LaserShowPreset> show)
{
    preset = std::move(show);
    if (isOn)
        Recalculate();
}

void LaserPresetController::PerformAction(int index)
{
    if (!IsActiveAndEnabled())
        return;
    // Two routines at once would send competing moves to the same device.
    StopAllRoutines();
    laserController = FindComponent<LaserController>();
    if (laserController && preset && IsIndex(preset->commands, index)) {
        // The device may not have started yet, and its beams must exist before the first step can
        // show them.
        laserController->SetUp();
        StartRoutine(play(preset, index));
        return;
    }
    showBeams(0, 0);
    if (nothingToPlay.First())
        Log::Warning("{} lacks a laser or a show, and stays dark", Path());
}

void LaserPresetController::OnStart()
{
    isSetUp = true;
    SetIsOn(true);
}

void LaserPresetController::OnEnable()
{
    // Before OnStart has run, enabling does nothing; OnStart does the first switching on itself.
    if (isSetUp)
        SetIsOn(true);
}

Routine LaserPresetController::play(std::shared_ptr<LaserShowPreset> show, int firstAction)
{
    // The reference stays valid through the waits because the routine holds its own share of the
    // show, even if SetPreset swaps in another one.
    const auto& commands = show->commands;
    // With four commands, step 3 is followed by (3 + 1) % 4, which is 0. PerformAction starts the
    // routine only with a valid index, so the list is not empty then.
    for (int action = firstAction; IsEnabled() && laserController; action = (action + 1) % Count(commands)) {
        const float duration = commands[action].actionDuration * speedAmplify;
        perform(commands[action], duration);
        co_await Seconds(duration);
    }
}

void LaserPresetController::perform(const LaserShowPreset::Command& command, float duration)
{
    switch (command.moveType) {
    case MoveType::SetPosition:
        laserController->setNewPosition(duration, command.rotation, command.deviceRotation);
        break;
    case MoveType::SwipeToPosition:
        pickNextColor();
        laserController->lerpToPosition(duration, command.rotation, command.deviceRotation);
        break;
    case MoveType::FlashAtPosition:
        pickNextColor();
        laserController->flashAtPosition(duration, command.rotation, command.deviceRotation);
        break;
    }
    showBeams(command.laserAmount, command.laserAngle);
}

void LaserPresetController::pickNextColor()
{
    const std::span<const Color> colors = colorList->ColorsOf(colorSchemeIndex);
    // The index moves on before it is used: three colours come as 1, 2, 0. The test also brings it
    // back into range after a change to a shorter scheme, and an empty scheme leaves the laser's
    // colour as it is.
    if (++colorIndex >= Count(colors))
        colorIndex = 0;
    if (!colors.empty())
        laserController->SetLaserColor(colors[colorIndex]);
}

void LaserPresetController::showBeams(int count, float spread) const
{
    if (auto* laserAngleController = FindInChildren<LaserAngleController>())
        laserAngleController->setAngles(count, spread);
}
