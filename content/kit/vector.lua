-- Arithmetic on points, which are plain lists { x, y, z }. Angles are in degrees.
local vector = {}

function vector.sin(degrees) return math.sin(math.rad(degrees)) end
function vector.cos(degrees) return math.cos(math.rad(degrees)) end
function vector.tan(degrees) return math.tan(math.rad(degrees)) end

function vector.add(a, b) return { a[1] + b[1], a[2] + b[2], a[3] + b[3] } end
function vector.sub(a, b) return { a[1] - b[1], a[2] - b[2], a[3] - b[3] } end
function vector.scale(a, factor) return { a[1] * factor, a[2] * factor, a[3] * factor } end
function vector.lerp(a, b, t) return vector.add(a, vector.scale(vector.sub(b, a), t)) end

function vector.distance(a, b)
    return math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2 + (a[3] - b[3]) ^ 2)
end

-- The point at `radius` from the y axis, `degrees` round from +z towards +x.
function vector.polar(radius, degrees, y)
    return { radius * vector.sin(degrees), y or 0, radius * vector.cos(degrees) }
end

-- Turns about z, then x, then y, as the engine does.
function vector.rotate(point, turn)
    local function spin(a, b, degrees)
        local sin, cos = vector.sin(degrees), vector.cos(degrees)
        return a * cos - b * sin, a * sin + b * cos
    end
    local x, y, z = table.unpack(point)
    x, y = spin(x, y, turn[3])
    y, z = spin(y, z, turn[1])
    z, x = spin(z, x, turn[2])
    return { x, y, z }
end

-- Takes a point out of a frame, which is any table with `at`, `turn` or `scale`.
function vector.place(frame, point)
    local scale = frame.scale or 1
    if type(scale) == "table" then
        point = { point[1] * scale[1], point[2] * scale[2], point[3] * scale[3] }
    else
        point = vector.scale(point, scale)
    end
    if frame.turn then point = vector.rotate(point, frame.turn) end
    return frame.at and vector.add(point, frame.at) or point
end

-- The turn that points +z from one place at another.
function vector.aim(from, to)
    local x, y, z = table.unpack(vector.sub(to, from))
    return { -math.deg(math.atan(y, math.sqrt(x * x + z * z))), math.deg(math.atan(x, z)), 0 }
end

return vector
