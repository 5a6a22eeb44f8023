#pragma once

#include "engine/core/Result.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace engine {

/// An sRGB colour with straight alpha, a byte for each channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps each channel to 0..1.
    static constexpr Pixel From(Color color)
    {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Image Filled(int width, int height, Color color);
    /// A PNG or JPEG file.
    static Result<Image> Read(const std::filesystem::path& file);
    /// The width and height of a PNG or JPEG file, from its header alone.
    static Result<std::pair<int, int>> ReadSize(const std::filesystem::path& file);

    /// The next level of a mip chain: each side halved and rounded down, but at least 1. A pixel is the rounded mean of
    /// the two by two it stands for (of two along a side of 1); an odd last row or column drops out. Each channel is
    /// averaged as it is stored, so a caller that wants correct edges premultiplies alpha first.
    Image Halved() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

} // namespace engine
