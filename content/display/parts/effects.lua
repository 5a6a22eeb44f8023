-- The tab for fog, flames, lasers, moving heads and confetti. The two displays work the devices in different ways,
-- which would contradict each other in one scene.
return function(display)
    require(display.fairground and "display.effects.panels" or "display.effects.selection")(display)
end
