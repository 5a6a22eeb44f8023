/*
 * Reads the command line and draws either the poster or the sheets of each ride in turn. The first
 * error is logged and ends the program with a failure code, leaving later rides undrawn.
 */
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "gallery/Poster.h"
#include "gallery/RideSheets.h"

#include <cstdlib>

/// `gallery FOLDER [RIDE...]` draws contact sheets of the named rides, or of all; `gallery --poster FILE` draws the
/// README's picture.
int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--poster") {
        if (const engine::Status drawn = DrawPoster(argv[2]); !drawn) {
            engine::Log::Error("{}", drawn.Message());
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    // Catches mistyped options too, and --poster without a file, which would otherwise be taken
    // for a folder name.
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print("usage: gallery FOLDER [RIDE...]   contact sheets of the rides, or of all\n"
                   "       gallery --poster FILE      the picture at the top of the README, as a JPEG\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    // With an error code the call doesn't throw; a folder that can't be made shows up when the
    // first sheet is saved.
    std::error_code reportedWhenSaving;
    std::filesystem::create_directories(folder, reportedWhenSaving);

    // With only a folder given, argc is 2 and the range is empty.
    std::vector<std::string> rides(argv + 2, argv + argc);
    if (rides.empty())
        for (const std::filesystem::path file : engine::ContentFiles().List("rides", ".lua"))
            rides.push_back(file.stem());
    for (const std::string& ride : rides) {
        if (const engine::Status drawn = DrawRideSheets(ride, folder, {960, 540}); !drawn) {
            engine::Log::Error("{}", drawn.Message());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
