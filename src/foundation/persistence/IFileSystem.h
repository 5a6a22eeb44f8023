#pragma once

#include "engine/core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace VLM::Pelmo {

/// What a save file needs of the place where it is stored.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// Deleting a file that does not exist succeeds.
    virtual engine::Status DeleteFile(const std::string& path) = 0;
    virtual engine::Status CopyFile(const std::string& from, const std::string& to, bool overwrite) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual engine::Status CreateDirectory(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    /// The path of `fileName` in `baseFolder`, or without one in the player's data folder.
    virtual std::string PersistentPath(const std::optional<std::string>& baseFolder, const std::string& fileName) = 0;
    /// The whole file. A byte-order mark stays in, for the XML reader to tell the encoding by.
    virtual engine::Result<std::string> ReadFileStream(const std::string& path) = 0;
    virtual engine::Status WriteTextToFile(const std::string& path, std::string_view text) = 0;
    virtual void Close() = 0;
};

} // namespace VLM::Pelmo
