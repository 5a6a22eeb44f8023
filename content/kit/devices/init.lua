-- The show's devices. Each function gives a fresh object that works along +z.
return {
    confettiCannon = require "kit.devices.confetti",
    flamethrower = require "kit.devices.flamethrower",
    fogMachine = require "kit.devices.fog",
    laser = require "kit.devices.laser",
    movingHead = require "kit.devices.moving-head",
}
