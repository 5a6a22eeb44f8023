/*
 * Builds a one-pixel-thick image from a list of colours and wraps it in a texture with the
 * requested filter.
 */
#include "foundation/core/GradientTextureUtility.h"

using namespace engine;

std::shared_ptr<Texture> GradientTextureUtility::CreateGradientTexture(std::span<const Color> colors,
                                                                       TextureFilter filterMode, bool vertical)
{
    const int count = static_cast<int>(colors.size());
    // Three colours give 3 by 1, or 1 by 3 when vertical.
    Image image{.width = vertical ? 1 : count, .height = vertical ? count : 1};
    for (const Color color : colors)
        image.pixels.push_back(Pixel::From(color));

    auto texture = std::make_shared<Texture>(std::move(image));
    texture->filter = filterMode;
    return texture;
}
