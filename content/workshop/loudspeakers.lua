-- A loudspeaker mast that plays one sound of each kind: a synthesised loop, speech and a tune.
local function horn(height, yaw, source)
    source.spatialBlend, source.maxDistance = 1, 60
    return Object "Horn" {
        position = { 0, height, 0 }, rotation = { 100, yaw, 0 }, source,
        MeshRenderer {
            material = Material { color = "#D9DCE0", smoothness = 0.6, doubleSided = true },
            mesh = Lathe { profile = { { 0, -0.1 }, { 0.09, -0.1 }, { 0.09, 0.25 }, { 0.17, 0.5 }, { 0.36, 0.7 } } },
        },
    }
end

return Object "Loudspeakers" {
    MeshRenderer {
        material = Material { color = "#3A4250", metallic = 0.6 },
        mesh = Mesh { Cylinder { radius = 0.07, height = 4.2, position = { 0, 2.1, 0 } } },
    },
    horn(4, 180, AudioSource { clip = "sound/workshop/fanfare", volume = 0.5 }),
    horn(3.4, 120, AudioSource { clip = "sound/workshop/welcome" }),
    horn(3.4, 240, AudioSource { clip = "sound/workshop/motor", volume = 0.1, loop = true }),
}
