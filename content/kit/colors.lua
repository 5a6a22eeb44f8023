-- Arithmetic on colours that are written "#RRGGBB".
local list = require "kit.list"

local colors = {}

-- Red, green and blue, from 0 to 255.
function colors.bytes(color)
    return list.times(3, function(i) return tonumber(color:sub(2 * i, 2 * i + 1), 16) end)
end

function colors.dim(color, factor)
    local dimmed = list.map(colors.bytes(color), function(byte) return math.floor(byte * factor) end)
    return ("#%02x%02x%02x"):format(table.unpack(dimmed))
end

return colors
