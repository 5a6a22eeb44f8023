-- A ride as a VR experience. It needs the menu's request for VR mode; without that it has no viewpoint.
local root, ride = require("kit.rides").place(...)
local ui = require "kit.ui"
local view = require "kit.view"

local manager = MZ8_VRModeManager { cameraObjects = {} }

local function addViewpoint(parent, name, position, rotation, eye, look)
    table.insert(manager.cameraObjects, parent:add(Object(name) {
        active = false, position = position, rotation = rotation,
        Object "Head" { tag = "MainCamera", position = eye, rotation = look or { 0, 0, 0 },
            view { fieldOfView = 70, nearPlane = 0.08 }, VRCam {}, VirtualHead {} },
    }))
end

-- Where the seat is cloned, the copies of this viewpoint stay switched off. A ride whose first seat looks at a post
-- names a better seat, or where the rider's head turns, in `riderView`.
local riderView = ride.design.riderView or {}
local seat = ride.seats[riderView.seat or 1].object
addViewpoint(ride.parents[seat], "Rider's view", seat.position, seat.rotation, { 0, 0.72, 0.1 }, riderView.look)
addViewpoint(root, "Visitor's view", { 4, 1.7, -23 }, { -14, -10, 0 })
addViewpoint(root, "Bird's view", { -16, 17, -19 }, { 20, 40, 0 })

root:add(Object "VR mode" { manager })

return {
    root,
    require "kit.park.backdrop" (),
    Object "Sky request" { StartLoadingLevel { levelNameToLoad = "Globals", additive = true, delayed = false } },
    ui.canvas "VR controls" {
        ui.panel "Bar" {
            at = "Bottom", margin = ui.theme.margin, layout = "row", padding = { 16, 8, 8, 8 }, radius = 18,
            fill = false, ui.icon { icon = "mouse", color = ui.theme.color.muted }, ui.caption { term = "vr/hint" },
            ui.box { size = 4 },
            ui.button "Start" { icon = "play", term = "vr/start", style = "primary",
                onClick = Call(manager, "StartExperience") },
            ui.button "Next viewpoint" { icon = "eye", term = "vr/next", onClick = Call(manager, "NextCamera") },
            ui.button "Main menu" { icon = "home", term = "menu/main", onClick = Call(manager, "BackToMainMenu") },
        },
    },
}
