/*
 * Finds the game's large data by way of one file, config.lua: the folder that holds it is the data
 * folder, and its presence stands for the data being there. Fetch only logs a warning, so it does
 * not change what MainFile answers.
 */
#include "engine/streaming/ExpansionFiles.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <fstream>

namespace engine {
namespace {

/// No content is complete without it.
constexpr std::string_view MainFileName = "config.lua";

} // namespace

std::optional<std::filesystem::path> ExpansionFiles::Folder() const
{
    const Result<std::filesystem::path> file = Use<ContentFiles>().Locate(MainFileName);
    return file ? std::optional(file->parent_path()) : std::nullopt;
}

std::optional<std::filesystem::path> ExpansionFiles::MainFile(const std::filesystem::path& folder) const
{
    // With an error code given, a folder that cannot be examined counts as the file missing
    // instead of throwing.
    std::error_code error;
    return is_regular_file(folder / MainFileName, error) ? std::optional(folder / MainFileName) : std::nullopt;
}

void ExpansionFiles::Fetch()
{
    Log::Warning("the game's content is incomplete, and there is nowhere to download it from: install the game again");
}

Status ExpansionFiles::Open(const std::filesystem::path& mainFile)
{
    // The stream is a temporary that closes at once; it only tests that the file opens for
    // reading.
    if (!std::ifstream(mainFile))
        return Fail("{} cannot be opened", mainFile.string());
    return {};
}

} // namespace engine
