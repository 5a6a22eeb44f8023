/*
 * Reads single pixels from a captured frame, and encodes it as PNG or JPEG through a callback that
 * writes to a file stream.
 */
#include "engine/platform/Screenshot.h"

#include <stb_image_write.h>

#include <fstream>

namespace engine {
namespace {

void Write(void* stream, void* bytes, int size)
{
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
}

} // namespace

Color Screenshot::At(int x, int y) const
{
    Assert(x >= 0 && x < width && y >= 0 && y < height, "the pixel lies outside the screenshot");
    // Rows are stored from the top but y counts from the bottom: at a height of 720, y = 0 reads
    // row 719.
    const std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

Status Screenshot::SavePng(const std::filesystem::path& path) const
{
    std::ofstream file(path, std::ios::binary);
    // The encoder cannot see stream errors. The flush brings them out, including a file that never
    // opened.
    if (!stbi_write_png_to_func(Write, &file, width, height, 3, rgb.data(), width * 3) || !file.flush())
        return Fail("cannot write the screenshot {}", path.string());
    return {};
}

Status Screenshot::SaveJpeg(const std::filesystem::path& path) const
{
    constexpr int Quality = 85;
    std::ofstream file(path, std::ios::binary);
    if (!stbi_write_jpg_to_func(Write, &file, width, height, 3, rgb.data(), Quality) || !file.flush())
        return Fail("cannot write the screenshot {}", path.string());
    return {};
}

} // namespace engine
