-- Makes a part of each paint zone, running light, slot and picture, sorts them into assembly groups, and writes the
-- ride's look as it was described into its factory preset. It runs after the fittings of the bulbs and the lettering.
-- The description's materials are the ride's own already, so the parts take them as they are.
local list = require "kit.list"
local presetText = require "kit.preset"
local themes = require "kit.themes"

local boardPatterns = { "sunburst", "stars", "harlequin", "stripes", "waves", "plain" }
-- These follow the groups of the ride's own machine.
local stageGroups = { { id = "Stage" }, { id = "Ornaments", parent = "Stage" }, { id = "Pictures", parent = "Stage" },
    { id = "Sign" } }

-- Each of these gives entries for the preset, with the `group` that they belong in.
local function paints(ride, holder)
    return list.map(ride.zones, function(zone)
        local isGradient = #zone.colors > 1
        local part = ColorablePart { partName = zone.name, colorableMaterial = zone.material, firstColors = zone.colors,
            colorationType = isGradient and "GRADIENT" or "COLOR" }
        if isGradient then zone.material.color = nil end
        return { group = zone.group, part = holder:add(part), colors = zone.colors }
    end)
end

-- A light that is named after its group may share that name with a paint zone.
local function bulbs(ride)
    local entries = {}
    for name, light in pairs(ride.lights) do
        if light.part then
            light.part.partName = name == light.group and "Bulbs" or name .. " bulbs"
            table.insert(entries, { group = light.group, part = light.part, colors = light.colors })
        end
    end
    return entries
end

local function slots(ride)
    local kinds, namesakes = {}, {}
    local function addPiece(piece)
        kinds[piece.name] = kinds[piece.name]
            or CustomizationPieceMeta { preview = "art/pieces/" .. piece.name, limit = piece.unique and 1 or 0 }
        return piece.object:add(CustomizationPiece { partMeta = kinds[piece.name] })
    end
    return list.map(ride.slots, function(slot)
        local part = CustomizationSlot { partName = slot.name, requiresSelection = slot.required,
            _possiblePieces = list.map(slot.pieces, addPiece) }
        namesakes[slot.name] = list.join(namesakes[slot.name] or {}, { part })
        if #namesakes[slot.name] > 1 then
            for number, namesake in ipairs(namesakes[slot.name]) do namesake.partInstance = number end
        end
        return { group = slot.group, part = slot.object:add(part), piece = 0 }
    end)
end

local function pictures(ride, holder)
    local function surface(name, ...) return holder:add(Object(name) { ... }) end
    for name, isBackwall in pairs { Wall = true, CashDesk = false } do
        surface(name, TexturableObject { material = ride.pictures[name] },
            RideThemeBackgroundObject { isBackwall = isBackwall })
    end

    local entries = list.map(themes.decorations, function(name, i)
        local part = TexturablePart { partName = name, material = ride.pictures[name] }
        surface(name, part)
        return { group = "Pictures", part = part, texture = i - 1 }
    end)

    local pattern = TexturablePart { partName = "Pattern", material = ride.paints.Board.material }
    surface("Pattern", pattern, TextureCollectionForPart {
        textureCollection = TextureCustomizationMetaCollection(list.map(boardPatterns, function(name)
            return TextureCustomizationMeta { texture = "art/boards/" .. name }
        end)),
    })
    return list.join(entries, { { group = "Sign", part = pattern, texture = 0 } })
end

local function sortIntoGroups(entries, holder)
    local groups, byId = {}, {}
    for _, group in ipairs(stageGroups) do byId[group.id] = list.merge(group) end
    for _, entry in ipairs(entries) do
        if not byId[entry.group] then
            byId[entry.group] = { id = entry.group }
            table.insert(groups, byId[entry.group])
        end
        table.insert(byId[entry.group], entry)
    end
    for _, group in ipairs(stageGroups) do table.insert(groups, byId[group.id]) end

    for _, group in ipairs(groups) do
        group.component = holder:add(CustomizableAssemblyGroup {
            groupId = group.id, parent = group.parent and byId[group.parent].component,
            parts = list.map(group, function(entry) return entry.part end),
        })
    end
    return groups
end

return function(ride)
    local holder = ride:part { name = "Customization" }
    local entries = list.join(paints(ride, holder), bulbs(ride), slots(ride), pictures(ride, holder))
    local information = CustomizableRideInformation { rideName = ride.name, familyName = "",
        ticketBackgroundColor = ride.design.palette[1], logo = LogoSpecification(ride.logo) }
    ride.root:add(
        information, SetLogoMaximumCharacterLimit {}, AvailableRideThemesLinker { themes = "Theme List" },
        UpdateTexturablePartsOnThemeChange {}, AppearanceChangeHub {},
        CustomizationController {}, RideColoringController {}, TexturablesController {}, RideCustomizationManager {},
        DefaultRidePresetLoader {
            factoryPreset = presetText(information, ride.theme.name, sortIntoGroups(entries, holder)),
        })
end
