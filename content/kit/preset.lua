-- Writes the text of a ride's preset file; docs/customization.md describes the format.
local colors = require "kit.colors"
local list = require "kit.list"

local escapes = { ["&"] = "&amp;", ["<"] = "&lt;", [">"] = "&gt;" }

local logoFields = { "rotation", "xOffset", "yOffset", "fontTop", "fontBottom", "outlineColor", "nameTop", "nameBottom",
    "coloringMode", "outlineThickness", "fontSizeTop", "fontSizeBottom", "color", "colorSecondary" }
local logoColors = { outlineColor = true, color = true, colorSecondary = true }

-- An element is { name, text or list of elements, attributes... }.
local function write(element, indent, lines)
    local name, content = element[1], element[2]
    local tag = indent .. "<" .. table.concat({ name, table.unpack(element, 3) }, "\n  " .. indent)
    if content == "" or type(content) == "table" and #content == 0 then
        table.insert(lines, tag .. " />")
    elseif type(content) == "table" then
        table.insert(lines, tag .. ">")
        for _, child in ipairs(content) do write(child, indent .. "  ", lines) end
        table.insert(lines, ("%s</%s>"):format(indent, name))
    else
        table.insert(lines, ("%s>%s</%s>"):format(tag, tostring(content):gsub("[&<>]", escapes), name))
    end
    return lines
end

-- The shortest text that reads back as the same float. A colour that came back a little off would make the sign build
-- its letters a second time.
local function channel(byte)
    local function asFloat(number) return (string.unpack("f", string.pack("f", number))) end
    local value = asFloat(byte / 255)
    for digits = 1, 9 do
        local text = ("%." .. digits .. "g"):format(value)
        if asFloat(tonumber(text)) == value then return text end
    end
end

local function color(name, value)
    local channels = list.map(colors.bytes(value), channel)
    return { name, { { "r", channels[1] }, { "g", channels[2] }, { "b", channels[3] }, { "a", 1 } } }
end

local function part(entry)
    local kind, value
    if entry.colors then
        local stops = list.map(entry.colors, function(stop) return color("Color", stop) end)
        kind, value = "ColorablePart", { "Colors", stops }
    elseif entry.piece then
        kind, value = "CustomizationSlot", { "ActivatedPieceIndex", entry.piece }
    else
        kind, value = "TexturablePart", { "ActivatedTextureIndex", entry.texture }
    end
    return { "Part", { { "PartName", entry.part.partName }, { "PartInstance", entry.part.partInstance or -1 }, value },
        ('xsi:type="%s"'):format(kind) }
end

-- `information` has the fields of a CustomizableRideInformation. Each group is a list with an `id`; its entries have a
-- `part`, and that part's `colors`, `piece` or `texture`.
return function(information, themeName, groups)
    local logo = list.map(logoFields, function(name)
        return logoColors[name] and color(name, information.logo[name]) or { name, information.logo[name] }
    end)
    local root = { "RideCustomizationPreset", {
        { "RideInfo", { { "ThemeName", themeName }, { "RideName", information.rideName },
            { "FamilyName", information.familyName }, color("TicketBackgroundColor", information.ticketBackgroundColor),
            { "Logo", logo } } },
        { "Groups", list.map(groups, function(group)
            return { "Group", { { "Parts", list.map(group, part) }, { "GroupId", group.id } } }
        end) },
    }, 'xmlns:xsd="http://www.w3.org/2001/XMLSchema"', 'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"' }
    return table.concat(write(root, "", {}), "\n") .. "\n"
end
