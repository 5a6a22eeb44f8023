#pragma once

#include "engine/storage/FileSystem.h"

namespace engine {

/// The real files. A write goes to a hidden file beside its target, is synced to the disk, and is then renamed. What a
/// write cut short by a kill or a power cut leaves of that file goes with the next write to the same folder.
class DiskFileSystem final : public FileSystem {
public:
    using FileSystem::FileSystem;

    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    Result<std::vector<std::string>> ListFiles(const std::string& folder) override;
    Result<std::vector<std::string>> ListFolders(const std::string& folder) override;
    Result<std::string> Read(const std::string& path) override;
    Result<std::shared_ptr<const ByteSource>> Open(const std::string& path) override;
    Status Write(const std::string& path, std::string_view content) override;
    Status Move(const std::string& from, const std::string& to) override;
    Status Delete(const std::string& path) override;
    Status CreateFolder(const std::string& path) override;
};

} // namespace engine
