#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

#include <span>

/// Colours that a device steps through.
struct ColorScheme {
    static void Describe(engine::Fields<ColorScheme>& fields);
    engine::Status Validate() const;

    std::vector<engine::Color> colors;
};

/// Schemes go by their index, so devices and the panels that drive them must share one list.
class EffectPieceColorList : public engine::Asset {
public:
    static void Describe(engine::Fields<EffectPieceColorList>& fields);

    /// Empty when there is no such scheme.
    std::span<const engine::Color> ColorsOf(int scheme) const;

    std::vector<ColorScheme> colorSchemes;
};
