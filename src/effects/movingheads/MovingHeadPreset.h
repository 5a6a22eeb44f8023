#pragma once

#include "effects/shows/AbstractPresetList.h"

namespace engine {
class Texture;
}

/// How a moving head moves. Each "IntervalScale" is a time in multiples of the head's global interval, and angles are
/// in degrees. A steady motion with a scale above 0 comes before stepping, which needs two positions at least.
class MovingHeadPreset : public engine::Asset {
public:
    static void Describe(engine::Fields<MovingHeadPreset>& fields);

    /// One turn of the base.
    float baseIntervalScale = 0;
    bool baseClockwise = false;
    std::vector<float> basePositionArray;
    float baseArrayIntervalScale = 0;

    /// A swing of the pointer there and back takes pi times this.
    float pendulumIntervalScale = 0;
    std::vector<float> pointerPositionArray;
    float pointerArrayIntervalScale = 0;
    /// The pendulum's amplitude, and a factor on the pointer's positions.
    float angleMultiplier = 1;

    /// One turn of the cookie.
    float DeviceIntervalScale = 0;
    bool DeviceClockwise = false;

    /// These three are accepted in content, and move nothing.
    std::vector<float> LaserAngleArray;
    float LaserArrayIntervalScale = 0;
    std::vector<int> LaserCountArray;
};

class MovingHeadPresetList : public AbstractPresetList<MovingHeadPreset> {};

/// The patterns that a moving head can project.
class MovingHeadCookieList : public engine::Asset {
public:
    static void Describe(engine::Fields<MovingHeadCookieList>& fields);

    /// Null, the plain beam, for an index outside the list.
    std::shared_ptr<engine::Texture> CookieAt(int index) const;

    std::vector<std::shared_ptr<engine::Texture>> availableCookies;
};
