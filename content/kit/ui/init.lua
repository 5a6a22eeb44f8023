-- The interface kit: `local ui = require "kit.ui"`. docs/interface.md lists the builders and their options.
local ui = { theme = require "kit.ui.theme" }

for _, family in ipairs { "containers", "graphics", "buttons", "tracks", "inputs" } do
    for name, builder in pairs(require("kit.ui." .. family)) do ui[name] = builder end
end

return ui
