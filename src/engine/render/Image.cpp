#include "engine/render/Image.h"

#include <stb/stb_image.h>

#include <cstring>
#include <memory>

namespace engine {

Image Image::Filled(int width, int height, Color color)
{
    return {width, height, std::vector(static_cast<std::size_t>(width * height), Pixel::From(color))};
}

Result<Image> Image::Read(const std::filesystem::path& file)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, sizeof(Pixel)), stbi_image_free);
    if (!bytes)
        return Fail("cannot read the picture {}: {}", file.string(), stbi_failure_reason());

    Image image = Filled(width, height, Color::Clear);
    const std::size_t rowSize = static_cast<std::size_t>(width) * sizeof(Pixel);
    for (int row = 0; row < height; ++row)
        std::memcpy(&image.At(0, height - 1 - row), bytes.get() + static_cast<std::size_t>(row) * rowSize, rowSize);
    return image;
}

} // namespace engine
