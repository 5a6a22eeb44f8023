-- What closes every view: woods, a town and hills, in rings round the origin.
local list = require "kit.list"
local prop = require "kit.park.prop"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local polar, sin = vector.polar, vector.sin

local sectors = 8

-- A ridge that faces the middle, between two bearings. `height` is a function of the bearing.
local function ridge(from, to, steps, radius, depth, height, color)
    local function row(share, lift)
        return list.times(steps + 1, function(i)
            local bearing = from + (to - from) * (i - 1) / steps
            return polar(radius + depth * share, bearing, height(bearing) * lift)
        end)
    end
    return shapes.loft { rows = { row(0, -0.02), row(0.35, 0.7), row(1, 1) }, crease = 0, paint = "matte " .. color }
end

local function house(bearing, radius, i)
    local width, floors = 12 + i * 7 % 3 * 4, 3 + i * 5 % 4
    local height = floors * 3.2
    return {
        at = polar(radius, bearing), turn = { 0, bearing + i * 37 % 50 - 25, 0 },
        shapes.box { size = { width, height, 12 }, at = { 0, height / 2, 0 }, uvFrom = { i / 4, 0 },
            uvTo = { i / 4 + width / 16, floors / 4 },
            paint = "house " .. list.cycle({ "#ecdcc0", "#dcb49a", "#e6e2da", "#c8ccd0", "#e8cf9a" }, i) },
        shapes.extrude { outline = { { -6.6, 0 }, { 6.6, 0 }, { 0, 4.6 } }, depth = width + 1, at = { 0, height, 0 },
            turn = { 0, 90, 0 }, paint = i % 3 == 0 and "matte #5c6270" or "matte #a8503a" },
    }
end

local function steeple(at)
    return { at = at, shapes.box { size = { 8, 34, 8 }, at = { 0, 17, 0 }, paint = "matte #d8ccb4" },
        shapes.cylinder { radius = 6, topRadius = 0, height = 20, sides = 4, at = { 0, 44, 0 }, turn = { 0, 45, 0 },
            paint = "matte #4f8a78" } }
end

-- `radius` is where the woods begin. Each sector is an object, so that those out of view cost nothing.
return function(radius)
    local function woods(bearing) return 11 + 2.2 * sin(bearing * 53) + 1.8 * sin(bearing * 19) end
    local function hills(bearing) return 42 + 15 * sin(bearing * 5) + 9 * sin(bearing * 11 + 40) end
    local function mountains(bearing) return 105 + 34 * sin(bearing * 4 + 100) + 16 * sin(bearing * 13) end
    return Object "Horizon" { list.times(sectors, function(sector)
        local from, to = (sector - 1) * 360 / sectors, sector * 360 / sectors
        local town = sector % 4 == 1 or sector == 4
        return Object("Sector " .. sector) { prop.renderers({
            ridge(from, to, 20, radius, 9, woods, "#3f7a3a"),
            ridge(from, to, 8, radius + 130, 150, hills, "#5f9450"),
            ridge(from, to, 8, 560, 200, mountains, "#5a8570"),
            town and list.times(10, function(i) return house(from + i * 4.4, radius + 45 + i % 3 * 24, i + sector) end)
                or {},
            sector == 1 and steeple(polar(radius + 100, 24)) or {},
        }, false) }
    end) }
end
