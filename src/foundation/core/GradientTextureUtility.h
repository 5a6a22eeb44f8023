#pragma once

#include "engine/render/Texture.h"

namespace GradientTextureUtility {

/// A clamped texture with one pixel for each colour: a row from left to right, or a column from the bottom up.
std::shared_ptr<engine::Texture> CreateGradientTexture(std::span<const engine::Color> colors,
                                                       engine::TextureFilter filterMode, bool vertical);

} // namespace GradientTextureUtility
