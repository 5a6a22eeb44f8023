#pragma once

#include "foundation/persistence/IFileSystem.h"
#include "foundation/persistence/IPlayerPrefs.h"
#include "foundation/persistence/SerializableSaveFile.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace VLM::Pelmo {

class IClosableSaveFile {
public:
    virtual ~IClosableSaveFile() = default;
    virtual void Close() = 0;
};

/// A file of keys and values that is written whole, with two companions beside it: ".tmp" takes a save that the file
/// itself refused, and ".back" is a copy of the file as it was last read.
///
/// Construction loads the first readable one of ".tmp", the file and ".back", and repairs the others from it. When
/// none is readable, or neither the file nor ".tmp" exists, it starts empty.
class SaveFileX final : public IPlayerPrefs, public IClosableSaveFile {
public:
    /// On the world's file system; without a `baseFolder`, in the player's data folder.
    explicit SaveFileX(const std::string& fileName, const std::optional<std::string>& baseFolder = {});
    SaveFileX(std::unique_ptr<IFileSystem> storage, const std::string& fileName,
              const std::optional<std::string>& baseFolder = {});

    bool HasKey(const std::string& key) const override { return saveFileDictionary.contains(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    engine::Status Save() override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    void Close() override { fileSystem->Close(); }

private:
    void load();
    bool loadFrom(const std::string& path);
    engine::Result<SerializableSaveFile> read(const std::string& path);
    bool copy(const std::string& from, const std::string& to);
    void startFresh();
    void rebuildLookup();

    std::string temporaryPath() const { return savePath + ".tmp"; }
    std::string backupPath() const { return savePath + ".back"; }

    std::unique_ptr<IFileSystem> fileSystem;
    std::string savePath;
    SerializableSaveFile saveFile;
    std::unordered_map<std::string, std::string> saveFileDictionary;
};

} // namespace VLM::Pelmo
