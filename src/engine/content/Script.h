#pragma once

#include "engine/content/Value.h"
#include "engine/core/Result.h"

#include <memory>

struct lua_State;

namespace engine {

/// Runs one Lua content file to learn what it describes. Every run starts afresh, reaches nothing but other content
/// files, and gives the same Document each time. Prelude.cpp has the words that the files are written in.
class Script {
public:
    /// The file reads the argument as `...`.
    explicit Script(std::string fileName, std::string_view argument = {});
    ~Script();

    /// Runs the whole file.
    static Result<std::shared_ptr<const Document>> Run(std::string fileName);

    /// Runs on for about a millisecond, and tells whether the file has come to its end.
    bool Advance();
    /// Once Advance has said so.
    const Result<std::shared_ptr<const Document>>& Outcome() const { return *outcome; }

private:
    std::string fileName;
    std::unique_ptr<lua_State, void (*)(lua_State*)> state;
    lua_State* thread = nullptr;
    int slices = 0;
    std::optional<Result<std::shared_ptr<const Document>>> outcome;
};

} // namespace engine
