#pragma once

#include "engine/core/Result.h"
#include "foundation/core/Command.h"
#include "ride/Namespaces.h"

namespace engine::graph {
struct Object;
}

namespace VLM::Simulations::KLT::Commands {

using Utility::Command::ICommand;

/// The library that stored commands and programs name as the home of their classes.
constexpr const char* StoredLibraryName = "Showman";

/// A command that may fail to find its target. It then changes nothing.
class IFallibleCommand : public ICommand {
public:
    virtual engine::Status TryExecute() = 0;
    /// Logs a failure.
    void Execute() final;
};

/// A command that can be turned into stored members, and back.
class IStorableCommand {
public:
    virtual ~IStorableCommand() = default;
    /// Fails when the command has no target to name.
    virtual engine::Status GetObjectData(engine::graph::Object& members) const = 0;
    /// Fills a default-constructed command. A stored path is resolved at once, so its ride must be loaded.
    virtual engine::Status SetObjectData(const engine::graph::Object& members) = 0;
};

} // namespace VLM::Simulations::KLT::Commands
