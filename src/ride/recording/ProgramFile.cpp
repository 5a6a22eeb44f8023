/*
 * Converts ride programs to and from an object graph shaped like a .NET dictionary from times to
 * commands. Writing runs from storePairs through storeProgram to the file. Reading lets through
 * only the classes that isListed accepts, then restoreProgram checks the outer shape and
 * restorePair rebuilds one command at a time. Both directions share the CommandClasses table, so a
 * command that can be written can also be looked up again when read.
 */
#include "ride/recording/ProgramFile.h"

#include "engine/serialization/Nrbf.h"
#include "engine/storage/FileSystem.h"
#include "ride/commands/ValueCommands.h"
#include "ride/commands/WholeRideCommands.h"

#include <algorithm>

namespace VLM::Simulations::KLT::Control::Automatic {
namespace {

using namespace Commands;
namespace graph = engine::graph;

constexpr const char* ProgramClass = "VLM.Simulations.KLT.Control.Automatic.RideAutomaticProgram";

// The format's own generic classes. Their type arguments follow the name.
constexpr std::string_view MapClass = "System.Collections.Generic.Dictionary`2[";
constexpr std::string_view PairClass = "System.Collections.Generic.KeyValuePair`2[";
constexpr std::string_view ComparerClass = "System.Collections.Generic.GenericEqualityComparer`1[";
constexpr std::string_view TimeArgument = "[System.Single, mscorlib]";

using CommandResult = engine::Result<std::shared_ptr<ICommand>>;

// Ties a stored class name to a C++ type. Reading looks a row up by name and calls its read
// function; writing looks it up by type and takes the name.
struct CommandClass {
    std::string_view name;
    const std::type_info& type;
    CommandResult (*read)(const graph::Object& members);
};

// Builds the row for one command class. The lambda captures nothing, so it converts to the plain
// function pointer that a constexpr table can hold. If SetObjectData fails, the half-filled
// command is dropped and its error returned.
template <class Command>
constexpr CommandClass listed(std::string_view name)
{
    return {name, typeid(Command), [](const graph::Object& members) -> CommandResult {
                auto command = std::make_shared<Command>();
                if (const engine::Status read = command->SetObjectData(members); !read)
                    return read.GetError();
                return command;
            }};
}

// A command class can be stored and read only with a row here. The names are what the files
// contain, so changing one makes the files that use it unreadable.
constexpr std::array CommandClasses{
    listed<SetFloatValueCommand>("VLM.Simulations.KLT.Commands.SetFloatValueCommand"),
    listed<SetBoolValueCommand>("VLM.Simulations.KLT.Commands.SetBoolValueCommand"),
    listed<ActivateElementCommand>("VLM.Simulations.KLT.Commands.ActivateElementCommand"),
    listed<HornCommand>("VLM.Simulations.KLT.Commands.HornCommand"),
    listed<ActivateSecurityAutomaticCommand>("VLM.Simulations.KLT.Commands.ActivateSecurityAutomaticCommand"),
};

const CommandClass* findCommandClass(std::string_view name)
{
    const auto found = std::ranges::find(CommandClasses, name, &CommandClass::name);
    return found == CommandClasses.end() ? nullptr : &*found;
}

// On a reference, typeid yields the object's dynamic type, and the comparison is exact: a class
// derived from a listed one is not found.
const CommandClass* findCommandClass(const ICommand& command)
{
    const auto found =
        std::ranges::find_if(CommandClasses, [&](const auto& entry) { return entry.type == typeid(command); });
    return found == CommandClasses.end() ? nullptr : &*found;
}

// The filter that the graph reader is given. Generic classes come without a library and are
// matched by prefix, because their type arguments follow the name; those with a library must match
// a whole name.
bool isListed(const graph::ClassName& type)
{
    const std::string& name = type.name;
    if (type.library.empty())
        return name.starts_with(MapClass) || name.starts_with(PairClass) || name.starts_with(ComparerClass);
    return name == ProgramClass || name == ActivateSecurityAutomaticCommand::StoredStatusClass ||
           findCommandClass(name);
}

// Completes a generic name that ends in an open bracket. PairClass becomes
// "System.Collections.Generic.KeyValuePair`2[[System.Single,
// mscorlib],[VLM.Utility.Command.ICommand, L]]", where L is StoredLibraryName.
graph::ClassName overTimeAndCommand(std::string_view generic)
{
    return {fmt::format("{}{},[VLM.Utility.Command.ICommand, {}]]", generic, TimeArgument, StoredLibraryName)};
}

engine::Result<graph::Array> storePairs(const CommandsByTime& commands)
{
    graph::Array pairs{overTimeAndCommand(PairClass)};
    for (const auto& [time, command] : commands) {
        const CommandClass* commandClass = findCommandClass(*command);
        // An unlisted class gives up the whole program, whereas a command that merely fails to
        // describe itself below is skipped and the rest is kept.
        if (!commandClass)
            return engine::Fail("the command at {} s is of a class that cannot be stored", time);

        graph::Object stored{{std::string(commandClass->name), StoredLibraryName}};
        if (const engine::Status written = dynamic_cast<IStorableCommand&>(*command).GetObjectData(stored); !written) {
            engine::Log::Warning("The command at {} s is left out of the stored program: {}", time, written.Message());
            continue;
        }
        // KeyValuePair is a struct in .NET, hence the value type. Each pair takes its class name
        // from the array, so the two cannot differ.
        graph::Object pair{.type = pairs.itemType, .isValueType = true};
        pair.Add("key", time);
        pair.Add("value", std::move(stored));
        pairs.items.push_back(std::move(pair));
    }
    return pairs;
}

graph::Object storeProgram(graph::Array pairs)
{
    // Counted before the pairs are moved into the timeline further down. Commands that were left
    // out are not in this number.
    const auto count = static_cast<std::int32_t>(pairs.items.size());
    graph::Object timeline{overTimeAndCommand(MapClass)};
    timeline.Add("Version", count);
    timeline.Add("Comparer", graph::Object{{fmt::format("{}{}]", ComparerClass, TimeArgument)}});
    // The result is at least 1, even for an empty program, so restoreProgram does not take the map
    // for one that is stored without its array.
    timeline.Add("HashSize", 2 * count + 1); // Any number of buckets will do that holds all pairs.
    timeline.Add("KeyValuePairs", std::move(pairs));

    graph::Object program{{ProgramClass, StoredLibraryName}};
    program.Add("timeline", std::move(timeline));
    return program;
}

engine::Status restorePair(const graph::Value& item, RideAutomaticProgram& program)
{
    // Each lookup depends on the one before, so a wrong shape at any level ends in a null time or
    // commandClass, and a single check covers them all.
    const auto* pair = std::get_if<graph::Object>(&item);
    const float* time = pair ? pair->Get<float>("key") : nullptr;
    const auto* stored = pair ? pair->Get<graph::Object>("value") : nullptr;
    const CommandClass* commandClass = stored ? findCommandClass(stored->type.name) : nullptr;
    if (!time || !commandClass)
        return engine::Fail("the timeline holds something else than times with commands");
    // This has to come before Add, which asserts that a time is finite and would quietly move a
    // duplicate to the next free float instead of refusing it.
    if (!std::isfinite(*time) || program.Timeline().contains(*time))
        return engine::Fail("the time {} is not finite or comes twice", *time);

    const CommandResult command = commandClass->read(*stored);
    if (!command)
        return command.GetError();
    program.Add(*time, *command);
    return {};
}

engine::Result<std::shared_ptr<RideAutomaticProgram>> restoreProgram(std::string_view bytes)
{
    const auto root = engine::nrbf::Read(bytes, isListed);
    if (!root)
        return root.GetError();
    // An empty graph is no failure: the caller gets a successful result that holds null and must
    // check for both.
    if (!*root)
        return nullptr;

    const auto* timeline = (*root)->Get<graph::Object>("timeline");
    // The filter accepts every listed class anywhere in the graph, so a lone command could be the
    // root. Only here is the root required to be a program.
    if ((*root)->type.name != ProgramClass || !timeline || !timeline->type.name.starts_with(MapClass))
        return engine::Fail("it holds no ride program");

    auto program = std::make_shared<RideAutomaticProgram>();
    // A map without buckets is stored without its array.
    if (const auto* buckets = timeline->Get<std::int32_t>("HashSize"); buckets && *buckets == 0)
        return program;
    const auto* pairs = timeline->Get<graph::Array>("KeyValuePairs");
    if (!pairs)
        return engine::Fail("the timeline has lost its commands");
    // The first bad pair fails the whole read, so no caller receives part of a program.
    for (const graph::Value& pair : pairs->items) {
        if (const engine::Status restored = restorePair(pair, *program); !restored)
            return restored.GetError();
    }
    return program;
}

} // namespace

engine::Status WriteProgramFile(const std::string& path, const ICommandTimeline& program)
{
    // The pairs are converted before the file is touched, so a command that cannot be stored
    // leaves an existing file as it was.
    auto pairs = storePairs(program.Timeline());
    if (!pairs)
        return engine::Fail("{}: {}", path, pairs.Message());
    return engine::Use<engine::FileSystem>().Write(path, engine::nrbf::Write(storeProgram(std::move(*pairs))));
}

engine::Result<std::shared_ptr<RideAutomaticProgram>> ReadProgramFile(const std::string& path)
{
    const auto bytes = engine::Use<engine::FileSystem>().Read(path);
    if (!bytes)
        return bytes.GetError();
    auto program = restoreProgram(*bytes);
    if (!program)
        return engine::Fail("{}: {}", path, program.Message());
    return program;
}

} // namespace VLM::Simulations::KLT::Control::Automatic
