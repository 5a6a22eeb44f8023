-- The application's configuration. Each section is read by the code that it is for.
local config = {}

-- The player's saves and preferences lie in folders called `folderName`.
config.application = { title = "Showman", folderName = "showman", firstScene = "Start" }

-- Keeps the performance switches that are meant for developers.
config.development = false

-- A VR ride shows one view that follows the pointer's drag; with `stereo`, a side-by-side pair for a viewer.
config.virtualReality = { stereo = false }

-- The languages on offer: folders of content/localization/. The player's choice is stored by its place, so only append.
config.localization = { languages = { "English", "German" } }

-- What the points in the save file are encrypted with. Changing either makes those of existing saves unreadable.
config.save = { password = "!#%&(*+,-./:;<=>?@^_~", salt = "roll up, ride" }

-- The pages that the menu's two link buttons open; https only. A button without an address is hidden.
config.links = { socialPage = "", communityChat = "" }

-- The names by which content and code know the 32 layers.
config.layers = {
    Default = 0,
    Interface = 5,
    Chips = 12,
}

-- What a metre counts for when people choose their way: grass, a ride's deck, its entry and its exit. Paths are 1.
config.navigation = {
    areaCosts = { { area = 3, cost = 3 }, { area = 4, cost = 2 }, { area = 6, cost = 30 }, { area = 8, cost = 30 } },
}

-- The named inputs. Keys are named by their place on a US keyboard; engine/input/Key.h lists them. The ride's keys keep
-- clear of the walking keys, and of Y and Z, which a German keyboard swaps.
config.input = {
    { name = "Horizontal", keys = { "D", "Right" }, negative = { "A", "Left" }, seconds = 0.1 },
    { name = "Vertical", keys = { "W", "Up" }, negative = { "S", "Down" }, seconds = 0.1 },
    { name = "Mouse X", pointer = "X" },
    { name = "Mouse Y", pointer = "Y" },
}

local buttons = {
    Jump = "Space", Escape = "Escape", CamChange = "C", OperatorPanelCamera = "O",
    Restraints = "R", Brake = "B", Park = "P", Lift = "L", LiftDown = "Shift+L", Loop = "Tab",
    TmpZeroButton = "Backspace",
    LightOnOff = "0", Strobe = "X", Fog = "F", Flamethrower = "V",
    Horn = "H", Microphone = "M", MicrophoneWithEffects = "N",
}
for n = 1, 9 do buttons["Light" .. n] = tostring(n) end
for n = 1, 12 do buttons["Jingle" .. n] = "F" .. n end

-- Faster and slower for each of a ride's motors; Shift and the motor's number switch it on and off.
local motors = { { "E", "Q" }, { "T", "G" }, { "U", "J" }, { "I", "K" }, { "PageUp", "PageDown" }, { "Home", "End" } }
for n, keys in ipairs(motors) do
    table.insert(config.input, { name = "Engine" .. n, keys = { keys[1] }, negative = { keys[2] }, seconds = 0.15 })
    buttons["EngineActivation" .. n] = "Shift+" .. n
end

for name, key in pairs(buttons) do
    table.insert(config.input, { name = name, keys = { key } })
end

return config
