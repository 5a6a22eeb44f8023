#include "engine/storage/DiskFileSystem.h"

#include "engine/storage/ByteSource.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Closes its file.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor()
    {
        if (IsOpen())
            close(number);
    }
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

class OpenFile final : public ByteSource {
public:
    /// Does not wait for a writer, should the path be a pipe.
    explicit OpenFile(const std::string& path) : file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}

    bool IsOpen() const { return file.IsOpen(); }
    std::size_t Size() const override { return std::max<off_t>(lseek(file.Number(), 0, SEEK_END), 0); }
    std::size_t Read(std::size_t offset, std::span<char> target) const override
    {
        return std::max<ssize_t>(pread(file.Number(), target.data(), target.size(), static_cast<off_t>(offset)), 0);
    }

private:
    Descriptor file;
};

Error cannot(std::string_view verb, const std::string& path, std::error_code reason = {errno, std::generic_category()})
{
    return Fail("cannot {} {}: {}", verb, path, reason.message());
}

bool writeAll(const Descriptor& file, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// The name that mkostemp gives a file being written: the prefix, then six letters or digits.
constexpr std::string_view StagingPrefix = ".staging-";

bool isStagingName(std::string_view name)
{
    return name.size() == StagingPrefix.size() + 6 && name.starts_with(StagingPrefix) &&
           std::ranges::all_of(name.substr(StagingPrefix.size()), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

/// A writer holds a lock on its staging file from its creation until the rename. The system drops the lock when the
/// writer's process ends, so a staging file that can be locked was left by a write that never finished.
bool lockStaging(const Descriptor& file, int how)
{
    while (flock(file.Number(), how) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

/// Removes what writes cut short, by a kill or a power cut, have left in the folder. A write in progress, in this
/// process or another, keeps its file.
void removeLeftovers(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path path = entry->path();
        if (!isStagingName(path.filename().native()))
            continue;
        const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat status {};
        if (file.IsOpen() && fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode) &&
            lockStaging(file, LOCK_EX | LOCK_NB))
            unlink(path.c_str());
    }
}

/// Creates a staging file in the folder, locked. Should a cleaner take it for a leftover between its creation and its
/// locking, and remove it, another is made.
Descriptor createStaging(const fs::path& folder, std::string& staging)
{
    for (int attempt = 0;; ++attempt) {
        staging = folder / StagingPrefix;
        staging += "XXXXXX";
        Descriptor file(mkostemp(staging.data(), O_CLOEXEC));
        struct stat status {};
        if (!file.IsOpen() || !lockStaging(file, LOCK_EX) || fstat(file.Number(), &status) != 0 ||
            status.st_nlink > 0 || attempt == 3)
            return file;
    }
}

/// Makes a rename survive a power cut. Some file systems cannot sync a folder, and the file is whole either way.
void syncFolder(const fs::path& folder)
{
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.IsOpen())
        fsync(opened.Number());
}

Result<std::vector<std::string>> list(const std::string& folder, fs::file_type type)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code brokenLink;
        if (entry->status(brokenLink).type() == type && !entry->path().filename().string().starts_with('.'))
            paths.push_back(entry->path().lexically_normal());
    }
    if (error && error != std::errc::no_such_file_or_directory)
        return cannot("list", folder, error);
    std::ranges::sort(paths);
    return paths;
}

} // namespace

bool DiskFileSystem::FileExists(const std::string& path)
{
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    return type != fs::file_type::not_found && type != fs::file_type::directory;
}

bool DiskFileSystem::FolderExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

Result<std::vector<std::string>> DiskFileSystem::ListFiles(const std::string& folder)
{
    return list(folder, fs::file_type::regular);
}

Result<std::vector<std::string>> DiskFileSystem::ListFolders(const std::string& folder)
{
    return list(folder, fs::file_type::directory);
}

Result<std::string> DiskFileSystem::Read(const std::string& path)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return cannot("read", path);

    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0)
            content.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            return cannot("read", path);
    }
    return content;
}

Result<std::shared_ptr<const ByteSource>> DiskFileSystem::Open(const std::string& path)
{
    auto file = std::make_shared<const OpenFile>(path);
    if (!file->IsOpen())
        return cannot("read", path);
    return std::shared_ptr<const ByteSource>(std::move(file));
}

Status DiskFileSystem::Write(const std::string& path, std::string_view content)
{
    const fs::path folder = ("." / fs::path(path)).parent_path();
    if (Status created = CreateFolder(folder); !created)
        return created;

    removeLeftovers(folder);

    std::string staging;
    const Descriptor file = createStaging(folder, staging);
    if (!file.IsOpen())
        return cannot("write", path);
    if (!writeAll(file, content) || fsync(file.Number()) != 0 || rename(staging.c_str(), path.c_str()) != 0) {
        const Error error = cannot("write", path);
        unlink(staging.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

Status DiskFileSystem::Move(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) != 0)
        return cannot("move", from);
    return {};
}

Status DiskFileSystem::Delete(const std::string& path)
{
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return cannot("delete", path);
    return {};
}

Status DiskFileSystem::CreateFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        return cannot("create the folder", path, error);
    return {};
}

} // namespace engine
