#pragma once

#include "effects/shows/AbstractPresetList.h"

enum class MoveType { SetPosition, SwipeToPosition, FlashAtPosition };

/// The steps of a laser show, which is played in a loop.
class LaserShowPreset : public engine::Asset {
public:
    /// LaserController explains the aim and the roll.
    struct Command {
        static void Describe(engine::Fields<Command>& fields);

        /// Seconds.
        float actionDuration = 0;
        float deviceRotation = 0;
        /// More beams than the device has make a sheet of light.
        int laserAmount = 1;
        /// Degrees across the fan.
        float laserAngle = 0;
        MoveType moveType = MoveType::SetPosition;
        engine::Vector2 rotation;
    };

    static void Describe(engine::Fields<LaserShowPreset>& fields);

    std::vector<Command> commands;
};

class LaserPresetList : public AbstractPresetList<LaserShowPreset> {};
