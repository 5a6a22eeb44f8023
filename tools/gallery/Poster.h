#pragma once

#include "engine/core/Result.h"

#include <filesystem>

/// Draws the picture at the top of the README into a JPEG: Firebird operated at night, with a queue at its steps and
/// the controls on the screen, as a player sees it at 1280 x 720.
engine::Status DrawPoster(const std::filesystem::path& path);
