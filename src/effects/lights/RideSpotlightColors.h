#pragma once

#include "engine/math/Color.h"

#include <array>
#include <optional>
#include <utility>

/// The colours that a ride's spotlights take. Lamp bodies find their materials by these exact values.
namespace RideSpotlightColors {

enum class ColorName { YELLOW, RED, BLUE, GREEN, WHITE, MAGENTA, STROBE };

/// In the order of the names.
inline constexpr std::array<std::pair<ColorName, engine::Color>, 7> NamesToColors{{
    {ColorName::YELLOW, engine::Color::FromBytes(255, 235, 4)},
    {ColorName::RED, {1, 0, 0}},
    {ColorName::BLUE, {0.5f, 0.5f, 1}},
    {ColorName::GREEN, {0, 1, 0}},
    {ColorName::WHITE, {1, 1, 1}},
    {ColorName::MAGENTA, {1, 0, 1}},
    {ColorName::STROBE, engine::Color::FromBytes(60, 255, 255)},
}};

constexpr engine::Color ColorForName(ColorName name)
{
    return NamesToColors.at(static_cast<std::size_t>(name)).second;
}

/// None for a colour that is not exactly one of the table's.
constexpr std::optional<ColorName> NameForColor(const engine::Color& color)
{
    for (const auto& [name, named] : NamesToColors) {
        if (named == color)
            return name;
    }
    return {};
}

} // namespace RideSpotlightColors
