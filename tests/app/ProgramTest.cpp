#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

using testing::HasSubstr;

namespace {

/// Runs the built program from a folder of its own, on a machine without a display or sound.
class ProgramTest : public testing::Test {
protected:
    /// Runs a shell script in which $showman is the program, and returns its exit status.
    int run(const std::string& script)
    {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("showman");
        std::ofstream(folder.Path() / "script") << script;
        const std::string command =
            fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}/data' "
                        "XDG_CONFIG_HOME='{0}/config' ALSOFT_DRIVERS=none SDL_VIDEODRIVER=x11 showman='{1}' "
                        "sh -e script >output 2>&1",
                        folder.Path().string(), program.string());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const char* name = "output") const
    {
        std::ostringstream text;
        text << std::ifstream(folder.Path() / name, std::ios::binary).rdbuf();
        return text.str();
    }

    /// A PNG states its size at bytes 16 to 23, high byte first.
    std::pair<int, int> pictureSize(const char* name) const
    {
        const std::string png = read(name) + std::string(24, '\0');
        const auto number = [&](int at) { return std::uint8_t(png[at + 2]) << 8 | std::uint8_t(png[at + 3]); };
        return {number(16), number(20)};
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, HelpAndVersionAnswerAndStartNothing)
{
    EXPECT_EQ(run("$showman --help"), 0);
    EXPECT_THAT(read(), HasSubstr("--size WxH"));
    EXPECT_EQ(run("$showman --version"), 0);
    EXPECT_THAT(read(), testing::MatchesRegex("Showman [0-9.]+\n"));
}

TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine)
{
    const struct {
        const char* command;
        int status;
        const char* reason;
    } cases[] = {
        {"$showman --fast", 2, "--fast"},
        {"$showman --size 1280", 2, "--size"},
        {"$showman --size 0x720", 2, "0x720"},
        {"$showman --frames 0", 2, "--frames"},
        {"$showman --seed 1.5", 2, "--seed"},
        {"$showman --scene", 2, "--scene"},
        {"$showman --headless --screenshot a.png", 2, "--frames"},
        {"$showman --headless --scene Nowhere", 1, "Nowhere"},
        {"$showman --headless --scene ../config", 1, "../config"},
        {"$showman", 1, "no display"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 __EGL_VENDOR_LIBRARY_FILENAMES=/usr/share/glvnd/egl_vendor.d/50_mesa.json "
         "$showman --headless --frames 1 --screenshot a.png",
         1, "OpenGL ES 3.0"},
    };
    for (const auto& [command, status, reason] : cases) {
        EXPECT_EQ(run(command), status) << command;
        EXPECT_THAT(read(), testing::AllOf(HasSubstr(reason), testing::MatchesRegex("error: [^\n]+\n"))) << command;
    }
}

TEST_F(ProgramTest, TheLogsNotesShowOnlyWhenAsked)
{
    // At the first start, the save file notes that it is created.
    const std::string command = "$showman --headless --size 320x200 --frames 30 ";
    ASSERT_EQ(run(command + "--data-dir quiet"), 0) << read();
    EXPECT_THAT(read(), testing::Not(HasSubstr("info: ")));
    ASSERT_EQ(run(command + "--data-dir told --verbose"), 0) << read();
    EXPECT_THAT(read(), HasSubstr("info: Creating fresh savefile"));
}

TEST_F(ProgramTest, AHeadlessScreenshotNeedsNoDisplayAndAFailedOneIsNoSuccess)
{
    const std::string command = "$showman --headless --scene Workshop --size 320x200 --frames 2 --screenshot ";
    EXPECT_EQ(run(command + "shot.png"), 0) << read();
    EXPECT_EQ(pictureSize("shot.png"), std::pair(320, 200));
    EXPECT_EQ(run(command + "nowhere/shot.png"), 1);
    EXPECT_THAT(read(), HasSubstr("nowhere/shot.png"));
}

TEST_F(ProgramTest, TwoRunsUnderOneSeedDrawTheSamePicture)
{
    // Each run is a process of its own, with its memory at other addresses: nothing that is drawn may depend on them.
    const std::string command = "$showman --headless --scene Ticket/tango --seed 5 --size 640x360 --frames 300 ";
    // Addresses that happen to sort alike hide such a fault, so the runs are three.
    for (const char* name : {"first", "second", "third"})
        ASSERT_EQ(run(command + fmt::format("--data-dir {0} --screenshot {0}.png", name)), 0) << read();
    EXPECT_TRUE(read("first.png") == read("second.png"));
    EXPECT_TRUE(read("first.png") == read("third.png"));
}

TEST_F(ProgramTest, ARealWindowFollowsAResizeRunsWithoutSoundAndEndsCleanlyOnRequest)
{
    // The sound device is looked for after the window has opened, so its warning shows that the game is up.
    EXPECT_EQ(run(R"script(
        [ "$DISPLAY" ] || exec xvfb-run --auto-servernum sh -e script
        $showman --scene Workshop --size 320x200 --screenshot shot.png & game=$!
        trap 'kill $game 2>/dev/null || true' EXIT
        until grep -q silence output; do kill -0 $game; sleep 0.1; done
        xdotool search --sync --name Showman windowsize --sync 400 300
        kill -TERM $game
        wait $game)script"),
              0)
        << read();
    EXPECT_EQ(pictureSize("shot.png"), std::pair(400, 300));
    EXPECT_EQ(read().find("no sound device"), read().rfind("no sound device"));
}

} // namespace
