-- Makes a model into a function that gives renderers of it. They share one mesh, so that all are drawn together.
local model = require "kit.model"

return function(shapes)
    local _, found = model.object(shapes)
    return function()
        return MeshRenderer { mesh = found.renderer.mesh, materials = found.renderer.materials, castShadows = false }
    end
end
