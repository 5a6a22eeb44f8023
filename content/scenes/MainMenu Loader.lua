-- The way back to the main menu.
return {
    require "flow.lasting",
    Object "Camera" { Camera { clear = "Color", background = require("flow.emblem").night } },
    Object "Menu request" { DeactivateVirtualReality {}, StartLoadingLevel { levelNameToLoad = "NewMobileMenu" } },
}
