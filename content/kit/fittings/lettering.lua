-- The ride's logo on its sign, with a running light across the letters. They are solid or stacked, as the theme or the
-- design's `letters` say. Records `ride.logo`, the logo that the ride leaves the factory with.
local colors = require "kit.colors"
local list = require "kit.list"
local running = require "kit.running"
local themes = require "kit.themes"

-- How often the running light's bands repeat across a line, and up it.
local lampTiling = { 2, 1 }

local function solid(font, width, sideColor)
    local face = Material { name = "Letters", tiling = lampTiling, glow = 1.15, smoothness = 0.6 }
    local side = Material { name = "Letter sides", color = sideColor }
    local function line(name)
        return Object(name) { ExtrudedText { font = font, maxWidth = width, materials = { side } } }
    end
    local top, bottom = line "Top line", line "Bottom line"
    return {
        ExtrudedTextContainer {
            extrudedTop = top, extrudedBottom = bottom, depth = 0.08,
            fontNameList = FontNameList(list.join(themes.fonts)),
            topFaceMaterial = face, bottomFaceMaterial = face, sideMaterial = side,
            frameMaterial = Material { name = "Letter frames", glowPower = 0.15, smoothness = 0.7 },
        },
        running.switched(TextureBasedRunningLight { name = "Logo", channelFrames = running.frames }),
        top, bottom,
    }
end

local function stacked(font, width)
    local face = Material { name = "Letters", glowPower = 1.2, faceTiling = lampTiling }
    local function line(name)
        return Object(name) { WorldText { font = font, maxWidth = width, material = face, castShadows = false } }
    end
    local top, bottom = line "Top line", line "Bottom line"
    return {
        MeshTextLogo { textField = top, bottomTextField = bottom, depth = 0.12, depthProxyCount = 4 },
        running.switched(SignTextRunningLight { name = "Logo", channelFrames = running.frames }),
        top, bottom,
    }
end

return function(ride)
    local style = list.merge(ride.theme, ride.design.letters or {})
    local accent = ride.design.palette[3]
    ride.logo = {
        rotation = 0, xOffset = 0, yOffset = 0.19, fontTop = style.font, fontBottom = style.font,
        outlineColor = colors.dim(accent, 0.7), nameTop = ride.name, nameBottom = "", coloringMode = "DoubleColor",
        outlineThickness = 0.025, fontSizeTop = 125, fontSizeBottom = 70, color = "#fff3d0", colorSecondary = accent,
    }
    local build = style.solid and solid or stacked
    for _, mount in ipairs(ride:mountsFor "lettering") do
        -- A sign sets its lines above its origin.
        mount.object:add(Object "Logo" { position = { 0, -0.36, -0.01 },
            build(themes.fonts[style.font + 1], mount.size[1], colors.dim(accent, 0.45)) })
    end
end
