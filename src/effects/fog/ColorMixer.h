#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

struct ColorMixer {
    /// The average of the colours by their strengths and of white with a strength of 1, moved towards white by
    /// `whitenPercent`, 0 to 1. White for fewer than two colours, and for lists of different lengths.
    static engine::Color MixColors(std::span<const engine::Color> colors, std::span<const float> strengths,
                                   float whitenPercent);
};

/// Keeps the ingredients and the result of a mix in content. It does nothing by itself.
class BasicColorMixer : public engine::Component {
public:
    static void Describe(engine::Fields<BasicColorMixer>& fields);

    ColorMixer colorMixer;
    std::vector<engine::Color> colorsToMix;
    std::vector<float> colorStrengths;
    engine::Color outputColor;
};
