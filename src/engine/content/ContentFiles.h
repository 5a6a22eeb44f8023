#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <map>
#include <vector>

namespace engine {

/// The game's read-only files: the sources in content/, and what the build made of them in baked/. Both lie beside
/// the program, or in ../share/showman once it is installed. Names are like "art/icons/horn.png". A service.
class ContentFiles {
public:
    ContentFiles();

    /// Where the file lies. A name that leads out of the content is refused.
    Result<std::filesystem::path> Locate(std::string_view name) const;
    bool Exists(std::string_view name) const;
    Result<std::string> Read(std::string_view name) const;
    /// The names of the files directly in a folder that end in `suffix`, with the folder in front, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix = {}) const;

    /// Makes up a file for Exists, Read and List, or hides a real one behind it.
    void Define(std::string name, std::string bytes);

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::string, std::less<>> defined;
};

} // namespace engine
