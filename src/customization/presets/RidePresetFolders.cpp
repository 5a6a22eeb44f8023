/*
 * Builds the paths of a ride's preset folders, and creates and lists those folders. The paths all
 * start from presetsPath, so creating, finding and listing agree on the place, and the default
 * preset is told from the others by its folder name alone.
 */
#include "customization/presets/RidePresetFolders.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/FileSystem.h"

using namespace engine;

namespace RidePresetFolders {
namespace {

Result<std::string> Create(std::string path)
{
    if (const Status created = Use<FileSystem>().CreateFolder(path); !created)
        return created.GetError();
    return path;
}

} // namespace

std::string presetsPath(std::string_view rideId)
{
    return fmt::format("{}/savegame/presets/{}", Use<FileSystem>().Folders().data, rideId);
}

Result<std::string> CreateRidePresetsFolder(std::string_view rideId)
{
    return Create(presetsPath(rideId));
}

std::string PathToPresetDirectory(std::string_view rideId, std::string_view presetName)
{
    // For the ride "x" and the preset "_default" this ends in "/savegame/presets/x/_default/".
    return fmt::format("{}/{}/", presetsPath(rideId), presetName);
}

std::string PathToDefaultPresetDirectory(std::string_view rideId)
{
    return PathToPresetDirectory(rideId, DefaultPresetName);
}

Result<std::string> CreatePresetFolder(std::string_view rideId, std::string_view presetName)
{
    return Create(PathToPresetDirectory(rideId, presetName));
}

Result<std::string> CreateDefaultPresetFolder(std::string_view rideId)
{
    return CreatePresetFolder(rideId, DefaultPresetName);
}

std::vector<std::string> AllPresets(std::string_view rideId)
{
    const auto folders = Use<FileSystem>().ListFolders(presetsPath(rideId));
    if (!folders)
        Log::Error("{}", folders.Message());
    std::vector<std::string> names = folders.ValueOr({});
    // Keeps what follows the last slash: "a/b" becomes "b". Without a slash, rfind gives npos, and
    // npos + 1 wraps to 0, so nothing is erased.
    for (std::string& name : names)
        name.erase(0, name.rfind('/') + 1);
    return names;
}

bool HasDefaultPreset(std::string_view rideId)
{
    // A failed listing also gives false here, because AllPresets then returns no names.
    return Contains(AllPresets(rideId), DefaultPresetName);
}

std::vector<std::string> AvailablePresets(std::string_view rideId)
{
    std::vector<std::string> names = AllPresets(rideId);
    std::erase(names, DefaultPresetName);
    return names;
}

} // namespace RidePresetFolders
