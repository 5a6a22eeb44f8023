#pragma once

#include "engine/content/Value.h"
#include "engine/core/Result.h"

#include <memory>

struct lua_State;

namespace engine {

class ScriptHeap;

/// Runs one Lua content file to learn what it describes. Every run starts afresh, reaches nothing but other content
/// files, and gives the same Document each time. Prelude.cpp has the words that the files are written in.
class Script {
public:
    /// The file reads the argument as `...`.
    explicit Script(std::string fileName, std::string_view argument = {});
    ~Script();

    /// Runs the whole file.
    static Result<std::shared_ptr<const Document>> Run(std::string fileName);

    /// Runs on for about half a millisecond, and tells whether the file has come to its end.
    bool Advance();
    /// Once Advance has said so.
    const Result<std::shared_ptr<const Document>>& Outcome() const { return *outcome; }

private:
    class Converter;

    void resume();

    std::string fileName;
    /// Lua holds nothing else, so its state is never closed: it ends with the heap.
    std::unique_ptr<ScriptHeap> heap;
    lua_State* thread = nullptr;
    /// Once the file has returned.
    std::unique_ptr<Converter> converter;
    int slices = 0;
    std::optional<Result<std::shared_ptr<const Document>>> outcome;
};

} // namespace engine
