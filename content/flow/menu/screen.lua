-- The main menu's controls.
local catalogue = require "kit.catalogue"
local list = require "kit.list"
local tickets = require "flow.menu.tickets"
local ui = require "kit.ui"
local widgets = require "flow.widgets"
local font, edge = ui.theme.font, 32

local switcher, vr = MenuSwitcher {}, MenuStartVRRide {}
local carousel, cards = require "flow.menu.cards" ()
local ticketList = tickets.window(cards)

local vrRides = widgets.window("VR rides", {
    icon = "goggles", term = "menu/vr", width = 900, limit = { 0, 660 },
    ui.caption { term = "menu/vr_hint" },
    ui.scroll { layout = "grid", columns = 5, cellSize = { 0, 128 }, list.map(catalogue, function(ride)
        return widgets.rideButton { name = "VR " .. ride.name, text = ride.name, sprite = ride.previews[1],
            onClick = Call(vr, "StartVRRide", ride.vrScene) }
    end) },
})

local credits = widgets.window("Credits window", {
    icon = "info", term = "menu/credits", width = 520,
    ui.image { sprite = "art/menu/logo", mode = "Fit", height = 110 },
    list.map({ "game", "fonts", "libraries" }, function(part)
        return ui.column { spacing = 3, ui.heading { term = "credits/" .. part },
            ui.label { term = "credits/" .. part .. "_text" } }
    end),
})

local settings = widgets.settings(require "display.settings")

local function small(name, icon, term, onClick)
    return ui.button(name) { icon = icon, term = term, style = "floating", radius = 22, onClick = onClick }
end

local function large(name, icon, term, style, onClick)
    return ui.button(name) { icon = icon, term = term, style = style, height = 54, radius = 14, fontSize = 17,
        align = "Left", onClick = onClick }
end

return ui.canvas "Main menu" {
    switcher, vr, LevelLoadForButton {},
    ui.image "Shade" { sprite = "art/menu/shade", blocksPointer = false },
    ui.image "Logo" { sprite = "art/menu/logo", mode = "Fit", at = "TopLeft", size = { 390, 140 },
        margin = { 20, 18 } },
    ui.label "Motto" { term = "menu/motto", font = font.strong, fontSize = 17, shadow = true, at = "TopLeft",
        margin = { edge + 4, 158 } },
    ui.column "Ways" {
        at = "TopLeft", width = 290, margin = { edge, 214 }, spacing = 10,
        large("Fairground", "walk", "menu/fairground", "primary", Call(switcher, "enterFairground")),
        large("All tickets", "ticket", "menu/tickets", "floating", widgets.switch(ticketList, true)),
        large("VR ride", "goggles", "menu/vr", "floating", widgets.switch(vrRides, true)),
    },
    ui.row "Corner" {
        at = "TopRight", margin = { edge, 24 },
        widgets.points {},
        small("Settings", "settings", "menu/settings", widgets.switch(settings, true)),
        small("Credits", "info", "menu/credits", widgets.switch(credits, true)),
        small("Quit", "power", "menu/quit", Call(switcher, "endGame")),
    },
    ui.row "Carousel heading" {
        at = "Bottom", stretch = "width", height = 44, margin = { edge, 196 },
        ui.label { term = "menu/choose", font = font.poster, fontSize = 30, letterSpacing = 0.04, shadow = true,
            growX = 1 },
        small("My rides", "previous", "menu/my_rides", Call(cards, "HandleMyRidesPressed")),
    },
    carousel, cards,
    ui.caption "Version" { at = "BottomRight", margin = { 10, 3 }, fontSize = 11, VersionNumberDisplay {} },
    ticketList, vrRides, credits, settings, (require "flow.menu.popup"),
}
