/*
 * Holds the window's size and the scale at which the 3D view is drawn.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::SetResolution(int resolutionWidth, int resolutionHeight)
{
    // Long sides are compared, so that the setting holds when the device is turned.
    const int wanted = std::max(resolutionWidth, resolutionHeight);
    const int full = std::max(display.resolution.width, display.resolution.height);
    // A wish for 1280×720 on a 2560×1440 display gives 0.5; a larger one than the display stops at
    // 1, and zero or less keeps the old scale.
    if (wanted > 0)
        renderScale = std::min(static_cast<float>(wanted) / static_cast<float>(full), 1.0f);
}

Resolution Screen::RenderSize() const
{
    // At least one pixel remains, however small the scale.
    const auto scaled = [this](int pixels) {
        return std::max(static_cast<int>(std::lround(static_cast<float>(pixels) * renderScale)), 1);
    };
    return {scaled(width), scaled(height), display.resolution.refreshRate};
}

void Screen::SetSize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

} // namespace engine
