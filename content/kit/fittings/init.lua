-- Each fitting is a function of a ride's description, and adds the components of one concern. They run in this
-- order, which is also the order of what they add to the root.
return {
    require "kit.fittings.identity",
    require "kit.fittings.security",
    require "kit.fittings.pipelines",
    require "kit.fittings.brakes",
    require "kit.fittings.program",
    require "kit.fittings.footings",
    require "kit.fittings.bulbs",
    require "kit.fittings.lamps",
    require "kit.fittings.effects",
    require "kit.fittings.lettering",
    require "kit.fittings.customization",
    require "kit.fittings.console",
    require "kit.fittings.visitors",
    require "kit.fittings.cameras",
    require "kit.fittings.nightfall",
    require "kit.fittings.sounds",
}
