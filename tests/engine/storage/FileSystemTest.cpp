/*
 * Runs the disk file system and its in-memory counterpart through the same calls, then checks what
 * only the disk can show: a write that fails partway, leftover staging files and user folders
 * taken from the environment. The fixture gives each test a temporary folder with the disk's user
 * folders under it. Process-wide state, such as the file size limit, a signal handler and
 * environment variables, is put back before a test ends. The number parsing test needs none of
 * this.
 */
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/MemoryFileSystem.h"
#include "engine/storage/NumberText.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FileSystemTest : public testing::Test {
protected:
    // Members are initialised in this order, and both others depend on the folder, so it must stay
    // first; it is also destroyed last.
    const TemporaryFolder temporary;
    const std::string root = temporary.Path();
    DiskFileSystem disk{UserFolders::Under(root)};
};

/// Sets or unsets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name(name)
    {
        // The old text is copied, because setenv may overwrite what getenv points to. If the
        // variable was unset, `before` stays empty and the destructor unsets it again.
        if (const char* old = std::getenv(name))
            before = old;
        set(value);
    }
    ~Variable() { set(before); }

private:
    void set(const std::optional<std::string>& value) { value ? setenv(name, value->c_str(), 1) : unsetenv(name); }

    // Only the pointer is kept, so the name must outlive this object. The tests pass literals.
    const char* name;
    std::optional<std::string> before;
};

TEST_F(FileSystemTest, DiskAndMemoryBehaveAlike)
{
    MemoryFileSystem memory;
    for (FileSystem* files : std::initializer_list<FileSystem*>{&disk, &memory}) {
        SCOPED_TRACE(files == &disk ? "disk" : "memory");
        const std::string folder = files->Folders().data + "/saves/today";
        // The zero byte, the byte that is not UTF-8 and the CR LF would expose a read that stops
        // early or translates line ends.
        const std::string bytes = std::string(40000, 'x') + '\0' + "\xFF\r\n";

        EXPECT_FALSE(files->FolderExists(folder));
        EXPECT_THAT(files->Read(folder + "/b").Message(), HasSubstr(folder + "/b"));
        // Listing a missing folder gives an empty list and deleting a missing file succeeds, but
        // moving a missing file fails.
        EXPECT_TRUE(files->ListFiles(folder)->empty());
        EXPECT_TRUE(files->Delete(folder + "/b"));
        EXPECT_FALSE(files->Move(folder + "/b", folder + "/a"));

        // The doubled slash must lead to the same file as "/b", which is read below. As b is
        // written before a, the expected listing also proves sorting; it leaves out the hidden
        // file and the one in a subfolder.
        for (const char* name : {"//b", "/a", "/.hidden", "/below/c"})
            ASSERT_TRUE(files->Write(folder + name, bytes));
        EXPECT_TRUE(files->FolderExists(folder + "/"));
        EXPECT_FALSE(files->FileExists(folder));
        EXPECT_EQ(*files->Read(folder + "/b"), bytes);
        EXPECT_THAT(*files->ListFiles(folder), ElementsAre(folder + "/a", folder + "/b"));

        ASSERT_TRUE(files->Write(folder + "/a", "shorter"));
        // The target exists already, so this move has to replace it.
        ASSERT_TRUE(files->Move(folder + "/a", folder + "/b"));
        EXPECT_FALSE(files->FileExists(folder + "/a"));
        EXPECT_EQ(*files->Read(folder + "/b"), "shorter");
        ASSERT_TRUE(files->Delete(folder + "/b"));
        EXPECT_FALSE(files->FileExists(folder + "/b"));
    }
}

TEST_F(FileSystemTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse)
{
    const std::string path = root + "/save";
    ASSERT_TRUE(disk.Write(path, "old"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The soft limit of 100 bytes stops the 1000-byte write partway. The hard limit is kept, since
    // an ordinary process could not raise it again.
    const rlimit tight{100, before.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write returns an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Status written = disk.Write(path, std::string(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before an expectation can write any
    // output.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(written.Message(), HasSubstr(path));
    EXPECT_EQ(*disk.Read(path), "old");
    // The single entry is the save itself, so no staging file is left beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(root)), 1);
    EXPECT_FALSE(disk.Write(path + "/below a file", "new"));
}

TEST_F(FileSystemTest, AWriteRemovesTheStagingFilesOfWritesThatNeverFinished)
{
    namespace fs = std::filesystem;
    const fs::path folder = root + "/saves";
    // The name fits the staging pattern, but this is a folder and must survive.
    fs::create_directories(folder / ".staging-dir123");
    fs::create_directories(root + "/other");
    // Removal takes `.staging-` and exactly six letters or digits, in the written folder only. So
    // abc12 is too short, abc1234 too long, and inwork fits but is spared because it is locked.
    const struct {
        const char* name;
        bool removed;
    } files[]{
        {".staging-abc123", true},           {".staging-ZZ0099", true},  {".staging-abc12", false},
        {".staging-abc1234", false},         {".staging-abc12!", false}, {"staging-abc123", false},
        {".staging-abc123.bak", false},      {".Staging-abc123", false}, {".staging-inwork", false},
        {"../other/.staging-abc123", false},
    };
    for (const auto& file : files)
        std::ofstream(folder / file.name) << "bytes";

    // A write in progress, here or in another process, holds its file locked.
    const int inWork = open((folder / ".staging-inwork").c_str(), O_RDONLY | O_CLOEXEC);
    // A flock lock belongs to the open file description, so a second open of the same file
    // conflicts with it even within this process.
    ASSERT_EQ(flock(inWork, LOCK_EX), 0);
    ASSERT_TRUE(disk.Write(folder / "save", "new"));
    close(inWork);

    for (const auto& file : files)
        EXPECT_NE(fs::exists(folder / file.name), file.removed) << file.name;
    EXPECT_TRUE(fs::is_directory(folder / ".staging-dir123"));
    EXPECT_EQ(*disk.Read(folder / "save"), "new");
}

TEST_F(FileSystemTest, UserFoldersFollowTheXdgRules)
{
    const Variable home("HOME", root);
    // The XDG rules have relative paths ignored, so the data folder falls back to the one under
    // HOME.
    const Variable relativeData("XDG_DATA_HOME", "not/absolute");
    const Variable noConfig("XDG_CONFIG_HOME", std::nullopt);
    UserFolders folders = UserFolders::FromEnvironment("game");
    EXPECT_EQ(folders.data, root + "/.local/share/game");
    EXPECT_EQ(folders.config, root + "/.config/game");
    EXPECT_EQ(folders.documents, root + "/Documents");

    // These set the same names a second time. Destruction runs in reverse, so the values from
    // above come back first and the environment's own after them.
    const Variable data("XDG_DATA_HOME", "/data/");
    const Variable config("XDG_CONFIG_HOME", root + "/etc");
    // The documents folder is read from this file in the config folder, with $HOME expanded;
    // without the file it was HOME/Documents.
    ASSERT_TRUE(disk.Write(root + "/etc/user-dirs.dirs", "# Folders\nXDG_DOCUMENTS_DIR=\"$HOME/Meine Dokumente\"\n"));
    folders = UserFolders::FromEnvironment("game");
    EXPECT_EQ(folders.data, "/data/game");
    EXPECT_EQ(folders.config, root + "/etc/game");
    EXPECT_EQ(folders.documents, root + "/Meine Dokumente");
}

TEST(NumberTextTest, OnlyAWholeNumberInRangeIsRead)
{
    EXPECT_EQ(ParseNumber<int>(" +42\n"), 42);
    EXPECT_EQ(ParseNumber<int64_t>("-4294967296"), -(int64_t{1} << 32));
    EXPECT_EQ(ParseNumber<float>("1.5E+07"), 15e6f);
    // The last text is 2^32, one of the numbers that a 32-bit int cannot hold. Blanks around a
    // number are accepted, but not blanks alone.
    for (const char* text : {"", " ", "+", "+-1", "1.5", "12 apples", "4294967296"})
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_EQ(ParseNumber<float>(text), std::nullopt) << text;
}

} // namespace
