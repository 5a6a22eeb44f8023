#pragma once

#include "engine/platform/Screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// How one run of the application differs from the usual.
struct LaunchOptions {
    std::optional<std::filesystem::path>
        dataFolder;                       ///< Holds saves, preferences and documents, in place of the user's.
    std::optional<Resolution> windowSize; ///< Stays in a window, whatever the screen's full-screen flag.
    std::optional<std::string> scene;     ///< In place of the configuration's first scene.
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;                       ///< Quits after this many.
    std::optional<std::filesystem::path> screenshot; ///< Where a PNG of the last frame goes.
    /// No window, sound device or browser. Frames last 1/60 s, run as fast as they go, and are drawn only on request.
    bool headless = false;
};

} // namespace engine
