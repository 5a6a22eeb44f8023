#pragma once

#include "engine/storage/FileSystem.h"

#include <limits>
#include <map>
#include <set>

namespace engine {

/// Files that never reach a disk, and that fail on demand. A copy is a snapshot, which a test can restart from.
class MemoryFileSystem final : public FileSystem {
public:
    /// As a count of failures: all from there on, as if the game had been killed.
    static constexpr int Forever = std::numeric_limits<int>::max();

    MemoryFileSystem() : FileSystem(UserFolders::Under("/user")) {}

    /// Lets `successes` operations pass, then fails the next `failures`, which change nothing.
    void FailAfter(int successes, int failures = 1);
    /// Forgets the failures that were still to come.
    void StopFailing() { FailAfter(0, 0); }
    /// While set, everything that would change a file or a folder fails.
    void SetReadOnly(bool value) { readOnly = value; }
    /// How many operations have been asked for so far, failed ones included.
    int OperationCount() const { return operationCount; }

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

private:
    bool nextOperationFails();
    bool nextChangeFails() { return nextOperationFails() || readOnly; }
    void addFolder(const std::string& path);

    std::map<std::string, std::string> files;
    std::set<std::string> knownFolders;
    bool readOnly = false;
    int operationCount = 0;
    int firstFailure = 0;
    int failureCount = 0;
};

} // namespace engine
