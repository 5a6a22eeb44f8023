#pragma once

#include "engine/render/Properties.h"

/// The two properties by which every lamp's material is driven.
namespace CachedShaderIds {

/// 1 is lit, 0 dark.
inline constexpr engine::FloatId EmissionGain{"_EmissionGain"};
inline constexpr engine::ColorId Color{"_Color"};

} // namespace CachedShaderIds
