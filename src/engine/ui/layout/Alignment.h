#pragma once

#include "engine/math/Vector.h"

namespace engine::ui {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) is the lower left, (1, 1) the upper right.
constexpr Vector2 FractionOf(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

} // namespace engine::ui
