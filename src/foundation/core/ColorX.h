#pragma once

#include "engine/math/Color.h"

#include <span>

namespace ColorX {

/// Steps through the colours without blending as `progress` goes from 0 to 1, and ends on the first again.
/// No colours give a clear one.
inline engine::Color hardLerpColors(std::span<const engine::Color> colors, float progress)
{
    if (colors.empty())
        return engine::Color::Clear;
    const auto step = static_cast<size_t>(engine::RoundToInt(engine::Clamp01(progress) * colors.size()));
    return colors[step % colors.size()];
}

} // namespace ColorX
