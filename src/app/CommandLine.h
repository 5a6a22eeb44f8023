#pragma once

#include "engine/core/Result.h"
#include "engine/runtime/LaunchOptions.h"

#include <span>
#include <string>

/// What the command line asks for.
struct CommandLine {
    engine::LaunchOptions options;
    std::string answer;   ///< The help or the version. When there is one, it is printed and nothing is started.
    bool verbose = false; ///< The log's notes are shown besides its warnings and errors.

    /// `arguments` begins with the program's name. A failure is one line that names the mistake.
    static engine::Result<CommandLine> Parse(std::span<const char* const> arguments);
};
