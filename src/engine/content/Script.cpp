#include "engine/content/Script.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Prelude.h"
#include "engine/content/ScriptHeap.h"
#include "engine/core/Services.h"

#include <lua.hpp>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr int InstructionsPerSlice = 20'000;
/// Several seconds' worth: a file that takes longer is taken to be stuck in a loop.
constexpr int MostSlices = 20'000;
constexpr std::size_t TablesPerSlice = 600;

/// Returns the value on top of the stack after a pause, since compiling is work that no instruction counts.
int ReturnInNextSlice(lua_State* lua)
{
    const auto carryOn = [](lua_State*, int, lua_KContext) { return 1; };
    return lua_isyieldable(lua) ? lua_yieldk(lua, 0, 0, carryOn) : 1;
}

/// Lua's compiled form of each content file that a script has compiled, with the source that it was compiled from.
/// Every plot runs the same kits, and loading their compiled form is several times cheaper than reading the source.
struct CompiledFiles {
    struct Compiled {
        std::string source;
        std::string chunk;
    };

    std::unordered_map<std::string, Compiled> byName;
};

int AppendToChunk(lua_State*, const void* bytes, std::size_t size, void* chunk)
{
    static_cast<std::string*>(chunk)->append(static_cast<const char*>(bytes), size);
    return 0;
}

/// compile(name, [otherName]) gives the function that a content file stands for.
int Compile(lua_State* lua)
{
    const ContentFiles& files = Use<ContentFiles>();
    std::string name = luaL_checkstring(lua, 1);
    if (lua_isstring(lua, 2) && !files.Exists(name) && files.Exists(lua_tostring(lua, 2)))
        name = lua_tostring(lua, 2);
    const Result<std::string> source = files.Read(name);
    if (!source) {
        lua_pushstring(lua, source.Message().c_str());
        return lua_error(lua); // We link Lua's C++ build, whose errors run destructors.
    }
    // The source is compared whole, since a file may be defined anew or edited while the game runs.
    CompiledFiles::Compiled& compiled = Use<CompiledFiles>().byName[name];
    const bool known = compiled.source == *source && !compiled.chunk.empty();
    const std::string& text = known ? compiled.chunk : *source;
    if (luaL_loadbufferx(lua, text.data(), text.size(), ("@" + name).c_str(), known ? "b" : "t") != LUA_OK)
        return lua_error(lua);
    if (!known) {
        compiled = {*source, {}};
        lua_dump(lua, AppendToChunk, &compiled.chunk, 0);
    }
    return ReturnInNextSlice(lua);
}

int ListScripts(lua_State* lua)
{
    const std::vector<std::string> names = Use<ContentFiles>().List(luaL_checkstring(lua, 1), ".lua");
    lua_newtable(lua);
    for (lua_Integer index = 0; const std::string& name : names) {
        lua_pushstring(lua, name.c_str());
        lua_rawseti(lua, -2, ++index);
    }
    return 1;
}

void EndSlice(lua_State* lua, lua_Debug*)
{
    if (lua_isyieldable(lua))
        lua_yield(lua, 0);
}

/// The error on top of the stack, with the lines of content that led to it.
std::string DescribeFailure(lua_State* lua)
{
    std::string message = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "failed";
    lua_Debug frame;
    for (int level = 0; level < 12 && lua_getstack(lua, level, &frame); ++level)
        if (lua_getinfo(lua, "Sl", &frame) && frame.source[0] == '@')
            message += fmt::format(", from {}:{}", frame.short_src, frame.currentline);
    return message;
}

} // namespace

/// Turns Lua's tables into a Document's. It works from a queue, since references chain deeper than a stack would go.
class Script::Converter {
public:
    /// For the first value on the stack.
    Converter(lua_State* lua, std::string fileName) : lua(lua), document(std::make_shared<Document>())
    {
        lua_settop(lua, 1);
        lua_checkstack(lua, 8);
        lua_newtable(lua);
        queue = lua_gettop(lua);
        document->fileName = std::move(fileName);
        document->root = convert(1, "the file's result");
    }

    /// Converts one slice. Nothing while there is more to do.
    std::optional<Result<std::shared_ptr<const Document>>> Advance()
    {
        for (const std::size_t end = filled + TablesPerSlice; filled < document->tables.size() && status; ++filled) {
            if (filled == end)
                return std::nullopt;
            lua_rawgeti(lua, queue, static_cast<lua_Integer>(filled + 1));
            fill(document->tables[filled], lua_gettop(lua));
            lua_pop(lua, 1);
        }
        if (!status)
            return Fail("{}: {}", document->fileName, status.Message());
        return document;
    }

private:
    Value convert(int index, std::string_view place)
    {
        switch (lua_type(lua, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return Value(lua_toboolean(lua, index) != 0);
        case LUA_TNUMBER: return Value(lua_tonumber(lua, index));
        case LUA_TSTRING: return Value(std::string(lua_tostring(lua, index), lua_rawlen(lua, index)));
        case LUA_TTABLE: return Value(enqueue(index));
        default: status = Fail("{} is a {}; is a call or a {{}} missing?", place, luaL_typename(lua, index)); return {};
        }
    }

    const Table* enqueue(int index)
    {
        const Table*& table = known[lua_topointer(lua, index)];
        if (!table) {
            table = &document->tables.emplace_back();
            lua_pushvalue(lua, index);
            lua_rawseti(lua, queue, std::ssize(document->tables));
        }
        return table;
    }

    void fill(Table& table, int index)
    {
        positions.clear();
        for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
            if (lua_isinteger(lua, -2)) {
                positions.push_back(lua_tointeger(lua, -2));
            } else if (lua_type(lua, -2) == LUA_TSTRING) {
                const std::string_view key = lua_tostring(lua, -2);
                if (key == "class" && lua_isstring(lua, -1))
                    table.className = lua_tostring(lua, -1);
                else if (!key.starts_with("__"))
                    table.entries.push_back({std::string(key), convert(-1, key)});
            } else {
                status = Fail("a table has a key that is neither a whole number nor a name");
            }
        }
        std::ranges::sort(table.entries, {}, &Table::Entry::key);

        std::ranges::sort(positions);
        table.items.reserve(positions.size());
        for (const lua_Integer position : positions) {
            lua_rawgeti(lua, index, position);
            table.items.push_back(convert(-1, "an item of a list"));
            lua_pop(lua, 1);
        }
    }

    lua_State* lua;
    std::shared_ptr<Document> document;
    int queue = 0;
    std::size_t filled = 0;
    std::pmr::monotonic_buffer_resource knownMemory;
    std::pmr::unordered_map<const void*, const Table*> known{&knownMemory};
    std::vector<lua_Integer> positions;
    Status status;
};

Script::Script(std::string name, std::string_view argument)
    : fileName(std::move(name)), heap(std::make_unique<ScriptHeap>())
{
    lua_State* state = lua_newstate(ScriptHeap::Reallocate, heap.get());
    Assert(state != nullptr, "out of memory");
    // Left alone, the collector does a whole cycle within one slice. This has it begin later, and take small steps.
    constexpr int PercentGrowthBeforeCycle = 400;
    constexpr int StepMultiplier = 4;
    lua_gc(state, LUA_GCINC, PercentGrowthBeforeCycle, StepMultiplier, 0);

    constexpr luaL_Reg Libraries[] = {
        {"_G", luaopen_base},   {"string", luaopen_string}, {"table", luaopen_table},
        {"math", luaopen_math}, {"utf8", luaopen_utf8},
    };
    for (const luaL_Reg& library : Libraries)
        luaL_requiref(state, library.name, library.func, 1);

    thread = lua_newthread(state);
    const int loaded = luaL_loadbuffer(thread, Prelude.data(), Prelude.size(), "=prelude");
    Assert(loaded == LUA_OK, "the prelude does not compile");
    lua_pushstring(thread, fileName.c_str());
    lua_pushcfunction(thread, Compile);
    lua_pushcfunction(thread, ListScripts);
    lua_pushlstring(thread, argument.data(), argument.size());
    lua_sethook(thread, EndSlice, LUA_MASKCOUNT, InstructionsPerSlice);
}

Script::~Script() = default;

Result<std::shared_ptr<const Document>> Script::Run(std::string fileName)
{
    Script script(std::move(fileName));
    while (!script.Advance())
        continue;
    return script.Outcome();
}

bool Script::Advance()
{
    if (!outcome && !converter)
        resume();
    else if (!outcome)
        outcome = converter->Advance();
    return outcome.has_value();
}

void Script::resume()
{
    int results = 0;
    const int code = lua_resume(thread, nullptr, slices == 0 ? 4 : 0, &results);
    if (code == LUA_OK)
        converter = std::make_unique<Converter>(thread, fileName);
    else if (code != LUA_YIELD)
        outcome = Fail("{}: {}", fileName, DescribeFailure(thread));
    else if (++slices == MostSlices)
        outcome = Fail("{}: does not come to an end", fileName);
}

} // namespace engine
