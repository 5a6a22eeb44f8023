-- Has the booth's lamp and the lanterns come on at night. The park's night lights know them by their objects' names.
local list = require "kit.list"

return function(ride)
    for _, mount in ipairs(list.join(ride:mountsFor "lantern", ride:mountsFor "boothLight")) do
        mount.object.name = "ControlBooth_Int " .. mount.object.name
    end
end
