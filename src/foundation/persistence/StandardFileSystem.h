/*
 * Adapts the engine's file system to the interface through which a save file is stored. Calls with
 * a direct counterpart are forwarded inline and pass its result on unchanged, while copying, path
 * building and text writing are defined in the source file. The adapter has no state besides a
 * reference to that file system.
 */
#pragma once

#include "engine/storage/FileSystem.h"
#include "foundation/persistence/IFileSystem.h"

namespace VLM::Pelmo {

/// Stores saves through the engine's file system, which replaces a file in one step and holds nothing open.
class StandardFileSystem final : public IFileSystem {
public:
    explicit StandardFileSystem(engine::FileSystem& files) : files(files) {}

    engine::Status DeleteFile(const std::string& path) override { return files.Delete(path); }
    engine::Status CopyFile(const std::string& from, const std::string& to, bool overwrite) override;
    bool FileExists(const std::string& path) override { return files.FileExists(path); }
    engine::Status CreateDirectory(const std::string& path) override { return files.CreateFolder(path); }
    bool DirectoryExists(const std::string& path) override { return files.FolderExists(path); }
    std::string PersistentPath(const std::optional<std::string>& baseFolder, const std::string& fileName) override;
    engine::Result<std::string> ReadFileStream(const std::string& path) override { return files.Read(path); }
    engine::Status WriteTextToFile(const std::string& path, std::string_view text) override;
    void Close() override {}

private:
    // Not owned: the engine's file system must outlive this object.
    engine::FileSystem& files;
};

} // namespace VLM::Pelmo
