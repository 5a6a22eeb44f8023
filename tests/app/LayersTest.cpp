#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The game's folders from the bottom up. A file may include the engine, its own folder and the folders before it in
/// this list, never one after it. docs/architecture.md shows the same order.
const std::vector<std::string> GameLayers = {
    "foundation", "ride", "world", "interface", "visitors", "customization", "effects", "audio", "flow", "app",
};

/// An include that runs upwards on purpose: the file under src/ and the include as it is written.
struct Crossing {
    std::string file;
    std::string include;
};

const std::vector<Crossing> AllowedCrossings = {
    // The sound core stays in audio, with the rest of the sound, but two things below it sound through it. A vomiting
    // visitor plays an authored VariableSound on the pool of one-shots; a firework plays the timed sounds below it.
    {"visitors/reactions/AgentVomitController.cpp", "audio/effects/SoundSpawner.h"},
    {"visitors/reactions/AgentVomitController.cpp", "audio/effects/VariableSound.h"},
    {"world/daytime/Fireworks.cpp", "audio/effects/SoundPlayTime.h"},
    // The crowd fills its pool behind the full loading screen, and makes that screen when none exists yet.
    {"visitors/spawning/HumanSpawningSystem.cpp", "flow/loading/Loader.h"},
    // The customization posts a ride's new look, and the ride's reflections are taken again when it does.
    {"world/environment/ReflectionUpdates.cpp", "customization/parts/AppearanceChangeHub.h"},
};

bool isSource(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp" || extension == ".hpp" || extension == ".inl";
}

/// The folder of `src` that holds a path below it.
std::string topFolder(const fs::path& relative)
{
    return relative.begin()->string();
}

/// What the compiler finds for `#include "name"` in `file`: beside the file first, then from `src`. Null for a header
/// that is not in the tree, such as a library's.
std::optional<fs::path> resolve(const fs::path& src, const fs::path& file, const std::string& name)
{
    for (const fs::path& candidate : {file.parent_path() / name, src / name}) {
        if (fs::is_regular_file(candidate))
            return fs::relative(fs::weakly_canonical(candidate), fs::weakly_canonical(src));
    }
    return std::nullopt;
}

/// Everything wrong with the includes of the tree below `src`, one line each, in order: includes of a higher layer,
/// the engine's includes of the game, folders in no layer, layers that are no folder, and allowed crossings that no
/// longer happen.
std::vector<std::string> layeringFaults(const fs::path& src, const std::vector<std::string>& layers,
                                        const std::vector<Crossing>& allowed)
{
    std::vector<std::string> faults;
    const auto rank = [&](const std::string& folder) -> std::optional<long> {
        if (folder == "engine")
            return -1;
        const auto found = std::find(layers.begin(), layers.end(), folder);
        return found == layers.end() ? std::nullopt : std::optional<long>(found - layers.begin());
    };

    for (const fs::directory_entry& entry : fs::directory_iterator(src)) {
        if (entry.is_directory() && !rank(entry.path().filename().string()))
            faults.push_back(entry.path().filename().string() + ": a folder in no layer");
    }
    for (const std::string& layer : layers) {
        if (!fs::is_directory(src / layer))
            faults.push_back(layer + ": a layer that is no folder");
    }

    std::vector<bool> used(allowed.size(), false);
    const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const std::string from = topFolder(file);
        const std::optional<long> fromRank = rank(from);
        if (!fromRank)
            continue;
        std::ifstream text(entry.path());
        std::smatch match;
        for (std::string line; std::getline(text, line);) {
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string name = match[1];
            const std::optional<fs::path> target = resolve(src, entry.path(), name);
            if (!target)
                continue;
            const std::string to = topFolder(*target);
            const std::optional<long> toRank = rank(to);
            // Within a folder, into the engine, and out of the tree's folders, anything goes.
            if (!toRank || to == from || to == "engine")
                continue;
            const std::string where = file + " includes \"" + name + "\": ";
            if (from == "engine") {
                faults.push_back(where + "the engine includes nothing of the game");
                continue;
            }
            if (*toRank < *fromRank)
                continue;
            const auto exception = std::find_if(allowed.begin(), allowed.end(), [&](const Crossing& crossing) {
                return crossing.file == file && crossing.include == name;
            });
            if (exception != allowed.end())
                used[exception - allowed.begin()] = true;
            else
                faults.push_back(where + from + " stands below " + to);
        }
    }
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        if (!used[i])
            faults.push_back(allowed[i].file + " no longer includes \"" + allowed[i].include +
                             "\": the allowed crossing can go");
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

TEST(LayersTest, TheGameIncludesOnlyDownwardsAndTheEngineNothingOfIt)
{
    const fs::path src = SHOWMAN_SOURCE_TREE;
    ASSERT_TRUE(fs::is_directory(src / "engine")) << src;
    EXPECT_THAT(layeringFaults(src, GameLayers, AllowedCrossings), IsEmpty());
}

TEST(LayersTest, NamesTheFileAndTheIncludeOfEachFault)
{
    const TemporaryFolder folder;
    const fs::path& src = folder.Path();
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << text;
    };
    write("engine/Core.h", "#pragma once\n");
    write("engine/Uses.cpp", "#include \"engine/Core.h\"\n#include \"ride/Ride.h\"\n");
    write("ride/Ride.h", "#include \"engine/Core.h\"\n  #  include \"world/Park.h\"\n");
    write("ride/Beside.cpp", "#include \"Ride.h\"\n#include \"../world/Park.h\"\n");
    write("ride/Allowed.cpp", "#include \"world/Park.h\"\n");
    write("ride/Commented.cpp", "// #include \"world/Park.h\"\n#include \"gtest/gtest.h\"\n#include <world/Park.h>\n");
    write("world/Park.h", "#include \"ride/Ride.h\"\n#include \"world/Park.h\"\n");
    write("world/notes.txt", "#include \"world/../ride/Ride.h\"\n");
    write("tools/Tool.cpp", "#include \"world/Park.h\"\n");

    const std::vector<Crossing> allowed = {{"ride/Allowed.cpp", "world/Park.h"}, {"ride/Gone.cpp", "world/Park.h"}};
    EXPECT_THAT(layeringFaults(src, {"ride", "world", "flow"}, allowed),
                ElementsAre("engine/Uses.cpp includes \"ride/Ride.h\": the engine includes nothing of the game",
                            "flow: a layer that is no folder",
                            "ride/Beside.cpp includes \"../world/Park.h\": ride stands below world",
                            "ride/Gone.cpp no longer includes \"world/Park.h\": the allowed crossing can go",
                            "ride/Ride.h includes \"world/Park.h\": ride stands below world",
                            "tools: a folder in no layer"));
}

} // namespace
