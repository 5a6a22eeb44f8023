-- The carousel of ride cards. Returns its scroll view and its RideCardGenerator.
local ui = require "kit.ui"
local widgets = require "flow.widgets"

-- At this width the sixth card peeps in from the edge, which shows that there are more.
local function card()
    local picture = ui.picture { margin = 6, radius = 9 }
    local frame = ui.image "Frame" { margin = 5, radius = 10, outline = 1.5, blocksPointer = false }
    local name = ui.label "Name" { font = ui.theme.font.script, fontSize = 25, minFontSize = 16, align = "Center",
        overflow = "Ellipsis", margin = { 8, 2, 8, 0 } }
    local plate = ui.image "Plate" { at = "Bottom", size = { 164, 36 }, offset = { 0, -14 }, radius = 18, shadow = 5,
        color = "#2a2f66", name }
    local background = ui.image "Card" { radius = 14, shadow = 12, picture, frame, widgets.highlight(14), plate }
    local contents = ui.box "Contents" { background }
    local ride = RideCard { contents = contents, nameField = name, imageField = picture, maskImageField = frame,
        backgroundField = background, cardColor = "#fff1d6", textToColor = { name }, tweenDuration = 0.6 }
    return Template(ui.box "Ride card" { preferredWidth = 216, ride, contents,
        Button { onClick = Call(ride, "GoToRide") } })
end

return function()
    local scroll = ui.scroll "Cards" { horizontal = true, bar = false, spacing = 16, padding = { 32, 14, 32, 34 },
        at = "Bottom", stretch = "width", height = 204 }
    local generator = RideCardGenerator { rides = "tickets", cardTemplate = card(), scrollRect = scroll,
        container = scroll:find "Content" }
    return scroll, generator
end
