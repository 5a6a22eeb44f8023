#pragma once

#include "engine/math/Color.h"

namespace engine {

template <class T>
class Fields;

struct SkyGradient {
    static void Describe(Fields<SkyGradient>& fields);

    Color top;
    Color horizon;
};

/// What a sky looks like at its three times.
struct SkyColors {
    static void Describe(Fields<SkyColors>& fields);

    SkyGradient day{Color::FromBytes(58, 128, 222), Color::FromBytes(200, 224, 242)};
    SkyGradient dusk{Color::FromBytes(62, 92, 170), Color::FromBytes(250, 186, 140)};
    SkyGradient night{Color::FromBytes(8, 13, 40), Color::FromBytes(34, 42, 84)};
    /// 0 is clear, 1 overcast.
    float clouds = 0.45f;
};

/// The light of the open air at one moment, in linear colours.
struct Daylight {
    struct Sun {
        /// A unit vector.
        Vector3 towards = Vector3::Up;
        Color color = Color::Black;
        float intensity = 0;
    };

    /// `blend` runs from 0 by day to 1 at midnight; it is dark from about 0.4. `ambient` is added to the sky's light.
    static Daylight At(const SkyColors& sky, float blend, const Sun& sun, Color ambient);

    /// 0 by day, 1 once it is dark.
    float night;
    Vector3 skyTop;
    Vector3 skyHorizon;
    Vector3 cloudLight;
    Vector3 cloudShade;
    Vector3 toSun;
    Vector3 sunlight;
    Vector3 toMoon;
    Vector3 moonlight;
    /// On surfaces that face up and down.
    Vector3 ambientUp;
    Vector3 ambientDown;
};

/// Red, green and blue in linear light.
Vector3 LinearRgb(Color color);

} // namespace engine
