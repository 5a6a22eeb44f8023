/*
 * Makes pictures from a colour, from a file or from a larger picture. All of them come out as four
 * bytes a pixel with the bottom row first, so Read turns the file's rows over, and Halved can
 * build one mip level from the one before it.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>

#include <algorithm>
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
    // Asking for sizeof(Pixel), four channels, makes the bytes match Pixel whatever the file
    // holds; a picture without alpha becomes opaque. The pointer frees them on every way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, sizeof(Pixel)), stbi_image_free);
    if (!bytes)
        return Fail("cannot read the picture {}: {}", file.string(), stbi_failure_reason());

    // The file's rows run from the top. Memory from malloc may be read as pixels without copying it into them.
    const auto* const filePixels = reinterpret_cast<const Pixel*>(bytes.get());
    Image image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The last row of the file goes in first: with a height of 3 the rows are copied as 2, 1, 0.
    for (int row = height - 1; row >= 0; --row) {
        const Pixel* const start = filePixels + static_cast<std::ptrdiff_t>(row) * width;
        image.pixels.insert(image.pixels.end(), start, start + width);
    }
    return image;
}

Result<std::pair<int, int>> Image::ReadSize(const std::filesystem::path& file)
{
    std::pair<int, int> size;
    int channels = 0;
    if (!stbi_info(file.c_str(), &size.first, &size.second, &channels))
        return Fail("cannot read the picture {}: {}", file.string(), stbi_failure_reason());
    return size;
}

Image Image::Halved() const
{
    // A picture of 5 by 1 becomes 2 by 1: its pixels average columns 0 and 1, then 2 and 3, and
    // column 4 drops out.
    const int newWidth = std::max(width / 2, 1);
    const int newHeight = std::max(height / 2, 1);
    // Along a side of 1 both samples are the same pixel, and count twice.
    const int stepX = width > 1 ? 1 : 0;
    const int stepY = height > 1 ? 1 : 0;
    Image half{newWidth, newHeight, std::vector<Pixel>(static_cast<std::size_t>(newWidth * newHeight))};
    for (int y = 0; y < newHeight; ++y) {
        const Pixel* lower = pixels.data() + static_cast<std::ptrdiff_t>(std::min(2 * y, height - 1)) * width;
        const Pixel* upper = lower + static_cast<std::ptrdiff_t>(stepY) * width;
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < newWidth; ++x) {
            const int left = std::min(2 * x, width - 1);
            const int right = left + stepX;
            // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2, 2 sum to 7 and give 2,
            // not 1. The sum is taken as an int, so four bytes of 255 do not overflow.
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (lower[left].*channel + lower[right].*channel + upper[left].*channel + upper[right].*channel + 2) /
                    4);
            };
            out[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace engine
