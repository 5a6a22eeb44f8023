#pragma once

#include "engine/core/Log.h"

#include <memory>
#include <span>
#include <string>

namespace engine {
class World;
}

/// A reader of the player's files, for a fuzzer to feed.
struct FuzzTarget {
    std::string_view name;
    /// Sound inputs to start from. The game's own writer makes them, so they never go stale.
    std::vector<std::string> (*seeds)();
    /// Reads any bytes, uses what they hold, and says whether they held anything. It aborts when what was read does
    /// not survive being written and read again.
    bool (*feed)(const std::string& bytes);
};

std::span<const FuzzTarget> FuzzTargets();

/// The world in which the targets run, with one ride, files in memory, and a log that goes nowhere.
class FuzzWorld {
public:
    FuzzWorld();
    ~FuzzWorld();

private:
    engine::LogSink silence;
    std::unique_ptr<engine::World> world;
};
