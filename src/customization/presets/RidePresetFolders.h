#pragma once

#include "engine/core/Result.h"

#include <string_view>
#include <vector>

/// Where a ride's presets lie in the player's data, each in a folder of its name. `rideId` is Ride::RideId.
/// The functions that create a folder give its path.
namespace RidePresetFolders {

constexpr std::string_view DefaultPresetName = "_default";

/// Without a slash at its end.
std::string presetsPath(std::string_view rideId);
engine::Result<std::string> CreateRidePresetsFolder(std::string_view rideId);

/// With a slash at its end.
std::string PathToPresetDirectory(std::string_view rideId, std::string_view presetName);
std::string PathToDefaultPresetDirectory(std::string_view rideId);
engine::Result<std::string> CreatePresetFolder(std::string_view rideId, std::string_view presetName);
engine::Result<std::string> CreateDefaultPresetFolder(std::string_view rideId);

/// Names, sorted. A folder that cannot be listed is logged, and holds none.
std::vector<std::string> AllPresets(std::string_view rideId);
bool HasDefaultPreset(std::string_view rideId);
/// All but the default one.
std::vector<std::string> AvailablePresets(std::string_view rideId);

} // namespace RidePresetFolders
