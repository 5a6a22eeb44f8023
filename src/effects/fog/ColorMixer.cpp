/*
 * Blends weighted colours into one, and describes a component that stores such a mix.
 */
#include "effects/fog/ColorMixer.h"

#include "engine/content/Fields.h"

using namespace engine;

Color ColorMixer::MixColors(std::span<const Color> colors, std::span<const float> strengths, float whitenPercent)
{
    if (colors.size() < 2 || colors.size() != strengths.size())
        return Color::White;
    Color mix = Color::White;
    float total = 1;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Keeps a running average. Strengths 1 and 2 give factors 1/2 and 2/4, so white ends with
        // 1/4, the first colour with 1/4 and the second with 2/4. A strength of 0 changes nothing.
        mix = Lerp(colors[i], mix, total / (total + strengths[i]));
        total += strengths[i];
    }
    return Lerp(mix, Color::White, whitenPercent);
}

void BasicColorMixer::Describe(Fields<BasicColorMixer>& fields)
{
    fields.Optional("colorsToMix", &BasicColorMixer::colorsToMix);
    fields.Optional("colorStrengths", &BasicColorMixer::colorStrengths);
    fields.Optional("outputColor", &BasicColorMixer::outputColor);
}
