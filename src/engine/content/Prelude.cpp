/*
 * Holds the Lua code that prepares the globals for a content file, then compiles that file, calls
 * it with `argument` and returns its result. The host passes in the file name and two functions,
 * `compile` and `list`, through which the script reaches other files. The order inside matters:
 * the helpers are defined before _G gets its metatable, because from then on assigning a new
 * global is an error. The content file runs last, so it finds the helpers ready and must declare
 * its own names local.
 */
#include "engine/content/Prelude.h"

namespace engine {

// A class word is made on first use: Light { range = 8 } gives { range = 8, class = "Light" }, and
// rawset stores the function past the ban on new globals. `pairs` gathers the keys before the
// loop, visiting 2, 10, "a", "b" in that order. `require` stores true for a module that returns
// nothing, so that it does not run again. `search` always enters tables without a class, since
// they are plain lists. `add` looks for the highest index because a list may have gaps: after
// items 1 and 3 it continues at 4.
const std::string_view Prelude = R"lua(
local fileName, compile, list, argument = ...
dofile, loadfile, load, collectgarbage = nil
math.randomseed(1)

-- Lua's own order of keys changes from run to run. Here numbers come first, then names, each ascending.
function pairs(t)
    local keys, names, others = {}, {}, {}
    for key in next, t do
        local group = type(key) == "number" and keys or type(key) == "string" and names or others
        group[#group + 1] = key
    end
    table.sort(keys)
    table.sort(names)
    table.move(names, 1, #names, #keys + 1, keys)
    table.move(others, 1, #others, #keys + 1, keys)
    local i = 0
    return function()
        i = i + 1
        if keys[i] ~= nil then return keys[i], t[keys[i]] end
    end
end

-- require "kit.ride" runs kit/ride.lua, or kit/ride/init.lua, once.
local modules = {}
function require(name)
    if modules[name] == nil then
        local path = name:gsub("%.", "/")
        modules[name] = compile(path .. ".lua", path .. "/init.lua")() or true
    end
    return modules[name]
end

-- modules_in "rides" gives the names for `require` of the Lua files in that folder, sorted.
function modules_in(folder)
    local names = list((folder:gsub("%.", "/")))
    for i, name in ipairs(names) do names[i] = name:sub(1, -5):gsub("/", ".") end
    return names
end

-- The first of an object's components and children that `matches`; `deep` looks into the children too.
local function search(t, matches, deep)
    for key, item in pairs(t) do
        if type(key) == "number" and type(item) == "table" then
            local found = item.class and matches(item) and item
            if not found and (not item.class or deep and item.class == "Object") then
                found = search(item, matches, deep)
            end
            if found then return found end
        end
    end
end

local object = {}
object.__index = object

-- Appends components, children or lists of them, and returns the first.
function object:add(...)
    local last = 0
    for key in next, self do
        if type(key) == "number" and key > last then last = key end
    end
    table.move({ ... }, 1, select("#", ...), last + 1, self)
    return (...)
end

-- The first descendant of that name.
function object:find(name)
    return search(self, function(item) return item.class == "Object" and item.name == name end, true)
end

-- The object's first component of that class.
function object:get(class)
    return search(self, function(item) return item.class == class end)
end

-- Object "Name" { ... } or Object { name = "Name", ... }
function Object(t)
    if type(t) == "string" then
        return function(body)
            body.name = t
            return Object(body)
        end
    end
    t.class = "Object"
    return setmetatable(t, object)
end

-- An object in no scene, for the game to copy: Template "people/visitor" or Template(object).
function Template(source)
    return { class = "Template", source = source }
end

-- Binds a control's event to an operation that the target's class lists.
function Call(target, operation, argument)
    return { class = "Call", target = target, operation = operation, argument = argument }
end

-- Any other capitalised word names a class: Light { range = 8 }.
setmetatable(_G, {
    __index = function(globals, name)
        if not name:match("^%u") then error("unknown name '" .. name .. "'", 2) end
        rawset(globals, name, function(t)
            if type(t) ~= "table" then error(name .. " takes a table", 2) end
            t.class = name
            return t
        end)
        return globals[name]
    end,
    __newindex = function(_, name) error("'" .. name .. "' must be declared local", 2) end,
})

return compile(fileName)(argument)
)lua";

} // namespace engine
