#pragma once

#include "engine/core/Result.h"

#include <filesystem>

namespace engine {

/// Where the game's large data comes from. A store would deliver it beside the application; on the desktop it is the
/// content that came with the game, so nothing is ever downloaded. A service: a test may hand in a subclass.
class ExpansionFiles {
public:
    virtual ~ExpansionFiles() = default;

    /// None when there is no storage for it.
    virtual std::optional<std::filesystem::path> Folder() const;
    /// None while it is missing.
    virtual std::optional<std::filesystem::path> MainFile(const std::filesystem::path& folder) const;
    /// Asks for what is missing; MainFile tells when it has come.
    virtual void Fetch();
    /// Makes the data ready for use.
    virtual Status Open(const std::filesystem::path& mainFile);
};

} // namespace engine
