-- The rides that can be played, with the names of all that follows from each: scenes, pictures and colours.
local colors = require "kit.colors"
local list = require "kit.list"

local patterns = { "stars", "dots", "diamonds", "waves" }
local previewCount = 3

-- Dims a colour until white lettering stands out on it.
local function deepen(color)
    local channels = colors.bytes(color)
    local factor = math.min(1, 115 / (0.3 * channels[1] + 0.59 * channels[2] + 0.11 * channels[3]))
    return colors.dim(color, factor)
end

local catalogue = {}
for _, module in ipairs(modules_in "rides") do
    local design, file = require(module), module:match "[^.]+$"
    table.insert(catalogue, {
        id = design.id, name = design.name, design = design,
        ticketScene = "Ticket/" .. file, secondRideScene = "SecondRide/" .. file, vrScene = "VR/" .. file,
        previews = list.times(previewCount, function(i) return ("previews/%s-%d"):format(file, i) end),
        color = deepen(design.palette[1]),
        patternColor = design.palette[3] .. "48",
        pattern = "art/patterns/" .. list.cycle(patterns, #catalogue + 1),
    })
end
return catalogue
