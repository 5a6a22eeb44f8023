-- The main menu, in front of a ride that turns at dusk.
return {
    require "flow.menu.scenery",
    require "flow.menu.music",
    Object "Flat view" { DeactivateVirtualReality {} },
    (require "flow.menu.screen"),
}
