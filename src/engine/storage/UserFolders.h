#pragma once

#include <string>

namespace engine {

/// Where the player's own files lie. No path ends with a slash, and none needs to exist yet.
struct UserFolders {
    /// Saves, presets and recordings.
    std::string data;
    /// Preferences.
    std::string config;
    /// What the player puts there by hand, such as songs.
    std::string documents;

    /// The XDG folders of the user who runs the game; `application` names our sub-folder for data and preferences.
    static UserFolders FromEnvironment(const std::string& application);
    /// All three below one folder, as `--data-dir` asks: the folder itself, and its "config" and "documents".
    static UserFolders Under(const std::string& folder);
};

} // namespace engine
