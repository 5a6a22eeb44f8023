-- A ticket, and the list of all of them.
local list = require "kit.list"
local ui = require "kit.ui"
local widgets = require "flow.widgets"
local color, font = ui.theme.color, ui.theme.font

local tickets = {}

local paper = Sprite { texture = "art/menu/ticket", border = { left = 40, right = 40, top = 40, bottom = 40 } }
local frame = Sprite { texture = "art/menu/ticket-frame", border = paper.border }

-- With the options of a box. Returns the object and its RideTicketRepresentation.
function tickets.ticket(options)
    local background = ui.image "Paper" { sprite = paper, mode = "Sliced", spriteScale = 0.5 }
    local pattern = ui.image "Pattern" { mode = "Cover", margin = { 14, 8 }, solid = false }
    local name = ui.label "Name" { font = font.poster, fontSize = 44, minFontSize = 24, align = "Center", shadow = true,
        margin = { 72, 10, 20, 6 }, letterSpacing = 0.04, overflow = "Ellipsis" }
    local shown = RideTicketRepresentation { background = background, pattern = pattern, nameField = name }
    local ticket = ui.box(list.merge({ name = "Ticket" }, options))
    background:add(pattern, ui.image "Frame" { sprite = frame, mode = "Sliced", spriteScale = 0.5 },
        ui.icon { icon = "star", size = 28, at = "Left", offset = { 22, 0 }, color = "#fff1d6" },
        ui.image "Perforation" { sprite = "art/menu/perforation", mode = "Tiled", spriteScale = 0.5, at = "Left",
            width = 4, stretch = "height", margin = { 62, 10 } },
        name)
    ticket:add(shown, background)
    return ticket, shown
end

-- A selected ticket is pulled out to the right, and shows an arrow where it lay.
local function listEntry()
    local ticket, shown = tickets.ticket { height = 78 }
    local function pose(x, alpha)
        return AnimationClip { tracks = { Paper = { ["Rect.position"] = { x, 0 }, ["Rect.size"] = { -30, 0 } },
            Mark = { ["Image.color"] = color.accent .. alpha } } }
    end
    ticket:add(
        ui.icon "Mark" { icon = "right", at = "Left", size = 26 },
        Toggle { onValueChanged = Call(shown, "OnToggleValueChanged") },
        Animator { graph = AnimationGraph {
            parameters = { selected = false }, start = "Rest",
            states = { Rest = pose(-15, "00"), Selected = pose(15, "ff") },
            transitions = {
                { to = "Selected", when = { selected = true }, duration = 0.18 },
                { to = "Rest", when = { selected = false }, duration = 0.18 },
            },
        } })
    ticket:find("Paper"):add(StateColors { normal = "#e4e4e4", hovered = "#ffffff", lit = "#ffffff" })
    return Template(ticket)
end

-- The window with the list. `cards` is the carousel's generator, which opens the selected ticket.
function tickets.window(cards)
    local group, title = ToggleGroup {}, ui.caption { term = "menu/tickets_hint" }
    local scroll = ui.scroll "Tickets" { growY = 1, preferredHeight = 0, group, title }
    local open = ui.button "Open ticket" { icon = "ticket", term = "menu/open_ticket", style = "primary" }
    local window = widgets.window("Ticket list", {
        icon = "ticket", term = "menu/tickets", at = "Right", stretch = "height", width = 400, margin = ui.theme.margin,
        scroll, open,
        TicketMenuConstructor { rideTicketDataPackage = "tickets", ticketTemplate = listEntry(), scrollRect = scroll,
            container = scroll:find "Content", TitleInScrollRect = title, toggleGroup = group },
    })
    open:get("Button").onClick = { widgets.switch(window, false), Call(cards, "GoToSelectedTicket") }
    return window
end

return tickets
