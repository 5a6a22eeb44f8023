#pragma once

#include "engine/core/Result.h"
#include "engine/storage/UserFolders.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ByteSource;

/// The player's files, reached as `Use<FileSystem>()`. The application hands the world a DiskFileSystem, a test a
/// MemoryFileSystem. Contents are bytes, and every failure names its path.
class FileSystem {
public:
    explicit FileSystem(UserFolders folders) : folders(std::move(folders)) {}
    virtual ~FileSystem() = default;

    const UserFolders& Folders() const { return folders; }

    /// False only when the file is known to be absent. One that cannot be looked at counts as present, so that nobody
    /// starts afresh on top of it; reading it tells what is wrong.
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;
    /// The paths of the files directly in `folder`, sorted, without hidden ones. A missing folder holds none.
    virtual Result<std::vector<std::string>> ListFiles(const std::string& folder) = 0;
    /// The same for its sub-folders.
    virtual Result<std::vector<std::string>> ListFolders(const std::string& folder) = 0;

    virtual Result<std::string> Read(const std::string& path) = 0;
    /// For a file too large to hold. It stays open for as long as the result is kept.
    virtual Result<std::shared_ptr<const ByteSource>> Open(const std::string& path) = 0;
    /// Creates the file and its folders, or replaces it in one step: after a failure or a power cut it holds either
    /// all of its old content or all of the new.
    virtual Status Write(const std::string& path, std::string_view content) = 0;
    /// Renames a file, over any that has the new name.
    virtual Status Move(const std::string& from, const std::string& to) = 0;
    /// Deleting a file that does not exist succeeds.
    virtual Status Delete(const std::string& path) = 0;
    /// Creates the folder with its parents, unless it exists.
    virtual Status CreateFolder(const std::string& path) = 0;

private:
    UserFolders folders;
};

} // namespace engine
