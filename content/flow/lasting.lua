-- What outlives the scenes: the settings, the saver, and the two loaders with their screens. In a scene that comes
-- later these give way to the ones that are there already.
local emblem = require "flow.emblem"
local ui = require "kit.ui"

local function fullScreen()
    local tile = 128
    local background = ui.image "Background" { color = emblem.night, shade = "#a8a8b8" }
    local pattern = ui.image "Pattern" {
        margin = -tile, mode = "Tiled", spriteScale = 0.5, solid = false,
        Animator { realTime = true, graph = AnimationGraph { start = "Drift", states = { Drift = AnimationClip {
            loop = true, ease = "Linear",
            tracks = { ["."] = { ["Rect.position"] = { { 0, { 0, 0 } }, { 7, { tile, tile } } } } },
        } } } },
    }
    local function pose(alpha) return AnimationClip { tracks = { ["."] = { ["CanvasGroup.alpha"] = alpha } } } end
    return ui.canvas "Full loader" {
        sortOrder = 1000,
        FullLoader { backgroundField = background, patternField = pattern, defaultColor = emblem.night,
            defaultPattern = "art/patterns/stars", defaultPatternColor = "#ffb2381c" },
        ui.box "Loading screen" {
            CanvasGroup { alpha = 0 }, FullScreenLoadingAnimation {},
            Animator { graph = AnimationGraph {
                parameters = { visible = false }, start = "Hidden", states = { Hidden = pose(0), Shown = pose(1) },
                transitions = {
                    { to = "Shown", when = { visible = true }, duration = 0.9 },
                    { to = "Hidden", when = { visible = false }, duration = 0.6 },
                },
            } },
            background, pattern,
            ui.image "Medallion" {
                size = 340, radius = 170, color = "#12152f", shadow = 30,
                ui.image "Rim" { margin = 10, radius = 160, outline = 3, color = ui.theme.color.accent },
                emblem.wheel { size = 170, offset = { 0, 40 } },
                ui.label { term = "loading", font = ui.theme.font.script, fontSize = 30, align = "Center",
                    size = { 200, 40 }, offset = { 0, -106 } },
            },
        },
    }
end

local function smallIndicator()
    return ui.canvas "Small loader" {
        sortOrder = 999, SmallLoader {},
        -- Under the middle of the top row, where neither the walker's display nor an operator's has a control.
        ui.box "Loading indicator" {
            at = "Top", size = 64, margin = { 0, ui.theme.margin + ui.theme.touch + ui.theme.gap },
            SmallLoadingAnimation {},
            CanvasGroup { blocksPointer = false },
            ui.image { radius = 32, color = ui.theme.color.panel },
            emblem.wheel { size = 36, offset = { 0, 3 } },
        },
    }
end

return {
    Object "Settings" { KLT4SettingsBundleFactory {} },
    Object "Screen" { ScreenManager {} },
    Object "Memory" { FightLowMemory {} },
    Object "Saver" { SaveAndCloseFileSystemOnDestroy {} },
    fullScreen(),
    smallIndicator(),
    Object "Streaming loader" { SmallLoaderIntermediate {} },
}
