/*
 * Works out the player's folders from environment variables, the account database and the
 * desktop's settings file, or places all of them below one given folder. Folders that come from
 * outside go through tidy first, so that names can be appended with a "/".
 */
#include "engine/storage/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {
namespace {

std::string tidy(const std::string& folder)
{
    // "/home/player//games/" becomes "/home/player/games": normalizing works on the text alone and
    // keeps one slash at the end, which then comes off.
    std::string path = std::filesystem::path(folder).lexically_normal();
    if (path.ends_with('/'))
        path.pop_back();
    return path;
}

/// The XDG rules treat a relative path like an unset variable.
std::optional<std::string> folderFromVariable(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable is refused here too, as its first character is the terminator.
    if (!value || value[0] != '/')
        return std::nullopt;
    return tidy(value);
}

std::string homeFolder()
{
    if (const auto home = folderFromVariable("HOME"))
        return *home;
    // The entry lies in storage that the C library may reuse, so the folder is copied out at once.
    const passwd* account = getpwuid(getuid());
    return account ? tidy(account->pw_dir) : ".";
}

/// The desktop keeps the documents folder, whose name is translated, in a file of shell assignments.
std::string documentsFolder(const std::string& home, const std::string& configHome)
{
    constexpr std::string_view Assignment = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view HomeVariable = "$HOME";

    std::ifstream file(configHome + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(Assignment))
            continue;
        // A line XDG_DOCUMENTS_DIR="$HOME/Dokumente" gives $HOME/Dokumente, which becomes
        // /home/player/Dokumente when home is /home/player. A path that is still not absolute is
        // passed over.
        std::string folder = line.substr(Assignment.size(), line.rfind('"') - Assignment.size());
        if (folder.starts_with(HomeVariable))
            folder.replace(0, HomeVariable.size(), home);
        if (folder.starts_with('/'))
            return tidy(folder);
    }
    return home + "/Documents";
}

} // namespace

UserFolders UserFolders::FromEnvironment(const std::string& application)
{
    const std::string home = homeFolder();
    const std::string dataHome = folderFromVariable("XDG_DATA_HOME").value_or(home + "/.local/share");
    const std::string configHome = folderFromVariable("XDG_CONFIG_HOME").value_or(home + "/.config");
    return {dataHome + "/" + application, configHome + "/" + application, documentsFolder(home, configHome)};
}

UserFolders UserFolders::Under(const std::string& folder)
{
    std::error_code error;
    // This overload reports failure through `error`, and the folder is then used as given. An
    // empty folder means the working folder.
    const std::filesystem::path absolute = std::filesystem::absolute(folder.empty() ? "." : folder, error);
    const std::string root = tidy(error ? folder : absolute.string());
    return {root, root + "/config", root + "/documents"};
}

} // namespace engine
