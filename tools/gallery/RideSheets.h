#pragma once

#include "engine/core/Result.h"
#include "engine/platform/Screen.h"

#include <filesystem>
#include <string>

/// Draws one ride of content/rides/ into NAME-rest.png, NAME-running.png and NAME-night.png, each with the same
/// views: from the front, from above, from behind, close by, from the booth, and from a seat. It prints what the
/// first view costs to draw.
engine::Status DrawRideSheets(const std::string& ride, const std::filesystem::path& folder,
                              engine::Resolution viewSize);
