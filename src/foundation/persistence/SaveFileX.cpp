/*
 * Holds a save twice in memory: as an ordered list of entries, which is what gets written, and as
 * a map for lookups. Construction fills the list from one of three paths and then builds the map
 * from it. Setting and deleting change both, and nothing reaches the disk until Save. Code that
 * changes the list must also update the map, because HasKey and GetString look only there.
 */
#include "foundation/persistence/SaveFileX.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/persistence/StandardFileSystem.h"

#include <algorithm>
#include <filesystem>

namespace VLM::Pelmo {
namespace {

/// Housekeeping may fail without harm to what was read, so it only warns.
bool succeeded(const engine::Status& status)
{
    if (!status)
        engine::Log::Warning("Save file: {}", status.Message());
    return static_cast<bool>(status);
}

bool logged(bool exists)
{
    engine::Log::Info("Save file exists: {}", exists);
    return exists;
}

} // namespace

SaveFileX::SaveFileX(const std::string& fileName, const std::optional<std::string>& baseFolder)
    : SaveFileX(std::make_unique<StandardFileSystem>(engine::Use<engine::FileSystem>()), fileName, baseFolder)
{
}

// `fileSystem` is declared before `savePath`, so it is already set when the path is asked of it.
SaveFileX::SaveFileX(std::unique_ptr<IFileSystem> storage, const std::string& fileName,
                     const std::optional<std::string>& baseFolder)
    : fileSystem(std::move(storage)), savePath(fileSystem->PersistentPath(baseFolder, fileName))
{
    load();
    rebuildLookup();
}

void SaveFileX::DeleteKey(const std::string& key)
{
    saveFile.DeleteKey(key);
    rebuildLookup();
}

void SaveFileX::DeleteAll()
{
    saveFile.Entries.clear();
    rebuildLookup();
}

engine::Status SaveFileX::Save()
{
    // A ".tmp" wins at the next load, so one that cannot be deleted must be brought up to date.
    const std::string text = saveFile.ToXml();
    // The ".tmp" is deleted only after the file has taken the text. If the write fails, the
    // deletion is not tried.
    if (fileSystem->WriteTextToFile(savePath, text) && fileSystem->DeleteFile(temporaryPath()))
        return {};
    // Success here counts as a successful save, even though the file itself may still hold older
    // content.
    return fileSystem->WriteTextToFile(temporaryPath(), text);
}

void SaveFileX::SetString(const std::string& key, const std::string& value)
{
    // Finds the first entry with the key, the same one rebuildLookup prefers, so a duplicate
    // further down stays without effect.
    const auto entry = std::ranges::find(saveFile.Entries, key, &Entry::Key);
    if (entry == saveFile.Entries.end())
        saveFile.Entries.push_back({key, value});
    else
        entry->Value = value;
    saveFileDictionary[key] = value;
}

std::string SaveFileX::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto entry = saveFileDictionary.find(key);
    return entry == saveFileDictionary.end() ? defaultValue : entry->second;
}

void SaveFileX::load()
{
    const std::string folder = std::filesystem::path(savePath).parent_path();
    if (!fileSystem->DirectoryExists(folder)) {
        engine::Log::Info("Creating base directory");
        succeeded(fileSystem->CreateDirectory(folder));
    }

    const bool exists = logged(fileSystem->FileExists(savePath));
    // A ".tmp" is tried before the file because it holds a save that the file did not take. An
    // unreadable one is passed over and stays on the disk.
    if (fileSystem->FileExists(temporaryPath()) && loadFrom(temporaryPath())) {
        // The ".tmp" goes only once its content has reached the file. If the copy fails, it stays
        // and is loaded again next time.
        if (copy(temporaryPath(), savePath)) {
            succeeded(fileSystem->DeleteFile(temporaryPath()));
            copy(savePath, backupPath());
        }
    } else if (exists && loadFrom(savePath)) {
        // The backup is refreshed only from a file that has just been parsed, so a damaged file
        // does not replace it.
        copy(savePath, backupPath());
    } else if (exists && fileSystem->FileExists(backupPath()) && loadFrom(backupPath())) {
        copy(backupPath(), savePath);
    } else {
        startFresh();
    }
}

// Replaces `saveFile` only after a complete parse, so a failed path leaves it untouched for the
// next candidate.
bool SaveFileX::loadFrom(const std::string& path)
{
    // A passing fault must not cost the player a good file.
    constexpr int Attempts = 2;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        engine::Log::Info("Try reading file {}", path);
        if (engine::Result<SerializableSaveFile> content = read(path)) {
            saveFile = std::move(*content);
            return true;
        } else {
            engine::Log::Info("{} is unreadable: {}", path, content.Message());
        }
    }
    return false;
}

engine::Result<SerializableSaveFile> SaveFileX::read(const std::string& path)
{
    const engine::Result<std::string> bytes = fileSystem->ReadFileStream(path);
    if (!bytes)
        return bytes.GetError();
    return SerializableSaveFile::FromXml(*bytes);
}

bool SaveFileX::copy(const std::string& from, const std::string& to)
{
    return succeeded(fileSystem->CopyFile(from, to, true));
}

void SaveFileX::startFresh()
{
    engine::Log::Info("Creating fresh savefile");
    // No candidate has loaded, so the list is still empty, and this writes a save without entries
    // to the path.
    if (const engine::Status saved = Save(); !saved)
        engine::Log::Error("Progress cannot be saved: {}", saved.Message());
    logged(fileSystem->FileExists(savePath));
}

void SaveFileX::rebuildLookup()
{
    // Of two entries with one key, the first wins.
    saveFileDictionary.clear();
    for (const Entry& entry : saveFile.Entries)
        saveFileDictionary.try_emplace(entry.Key, entry.Value);
}

} // namespace VLM::Pelmo
