#pragma once

#include "engine/core/Result.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A frame as the player saw it.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; ///< Three bytes a pixel, from the top row down.

    /// Counted from the lower left corner, like the pointer.
    Color At(int x, int y) const;
    Status SavePng(const std::filesystem::path& path) const;
    /// A tenth of the size, for pictures that ship with the game.
    Status SaveJpeg(const std::filesystem::path& path) const;
};

} // namespace engine
