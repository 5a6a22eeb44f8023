/*
 * Keeps file contents in a map and folders in a set, both keyed by normalized path. Each file
 * operation first asks a shared counter whether it is to fail and only then touches the map or the
 * set, so a refused call leaves both as they were. Open goes through Read and so counts as one
 * operation.
 */
#include "engine/storage/MemoryFileSystem.h"

#include "engine/storage/ByteSource.h"

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// One spelling for each file or folder, whatever the slashes.
fs::path normal(const std::string& path)
{
    // Both "/user/config/" and "/user/./config" become "/user/config": a normalized path that ends
    // in a slash has no filename, and its parent is the same path without the slash.
    const fs::path result = fs::path(path).lexically_normal();
    return result.has_filename() ? result : result.parent_path();
}

bool isListedIn(const std::string& folder, const fs::path& path)
{
    return path.parent_path() == normal(folder) && !path.filename().string().starts_with('.');
}

Error refused(std::string_view verb, const std::string& path)
{
    return Fail("cannot {} {}: the storage failed", verb, path);
}

} // namespace

void MemoryFileSystem::FailAfter(int successes, int failures)
{
    // With 5 operations counted so far, FailAfter(2, 1) sets this to 7: the calls that find the
    // count at 5 and 6 pass, the one at 7 fails, and the one at 8 passes again.
    firstFailure = operationCount + successes;
    failureCount = failures;
}

bool MemoryFileSystem::FileExists(const std::string& path)
{
    // An injected failure answers true, since a file that cannot be looked at has to count as
    // present.
    return nextOperationFails() || files.contains(normal(path));
}

bool MemoryFileSystem::FolderExists(const std::string& path)
{
    return !nextOperationFails() && knownFolders.contains(normal(path));
}

Result<std::vector<std::string>> MemoryFileSystem::ListFiles(const std::string& folder)
{
    if (nextOperationFails())
        return refused("list", folder);
    std::vector<std::string> paths;
    for (const auto& [name, content] : files)
        if (isListedIn(folder, name))
            paths.push_back(name);
    return paths;
}

Result<std::vector<std::string>> MemoryFileSystem::ListFolders(const std::string& folder)
{
    if (nextOperationFails())
        return refused("list", folder);
    std::vector<std::string> paths;
    for (const std::string& name : knownFolders)
        if (isListedIn(folder, name))
            paths.push_back(name);
    return paths;
}

Result<std::string> MemoryFileSystem::Read(const std::string& path)
{
    if (nextOperationFails())
        return refused("read", path);
    const auto file = files.find(normal(path));
    if (file == files.end())
        return Fail("cannot read {}: there is no such file", path);
    return file->second;
}

Result<std::shared_ptr<const ByteSource>> MemoryFileSystem::Open(const std::string& path)
{
    Result<std::string> content = Read(path);
    if (!content)
        return content.GetError();
    return ByteSource::InMemory(std::move(*content));
}

Status MemoryFileSystem::Write(const std::string& path, std::string_view content)
{
    if (nextChangeFails())
        return refused("write", path);
    addFolder(normal(path).parent_path());
    files[normal(path)] = content;
    return {};
}

Status MemoryFileSystem::Move(const std::string& from, const std::string& to)
{
    if (nextChangeFails())
        return refused("move", from);
    // Taking the entry out before storing it keeps a move onto the same name from losing the
    // content.
    auto file = files.extract(normal(from));
    if (!file)
        return Fail("cannot move {}: there is no such file", from);
    files[normal(to)] = std::move(file.mapped());
    return {};
}

Status MemoryFileSystem::Delete(const std::string& path)
{
    if (nextChangeFails())
        return refused("delete", path);
    files.erase(normal(path));
    return {};
}

Status MemoryFileSystem::CreateFolder(const std::string& path)
{
    if (nextChangeFails())
        return refused("create the folder", path);
    addFolder(path);
    return {};
}

bool MemoryFileSystem::nextOperationFails()
{
    // The count rises even when the call fails. The difference is negative while successes remain,
    // and a failureCount of 0 lets every call pass.
    const int sinceFirstFailure = operationCount++ - firstFailure;
    return sinceFirstFailure >= 0 && sinceFirstFailure < failureCount;
}

void MemoryFileSystem::addFolder(const std::string& path)
{
    // For "/user/config/a" this adds that path, "/user/config" and "/user", and stops at the root,
    // which has no filename.
    for (fs::path folder = normal(path); folder.has_filename(); folder = folder.parent_path())
        knownFolders.insert(folder);
}

} // namespace engine
