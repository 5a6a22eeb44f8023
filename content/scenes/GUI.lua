-- The display on the fairground, where the player walks from ride to ride.
return require "display" { fairground = true }
