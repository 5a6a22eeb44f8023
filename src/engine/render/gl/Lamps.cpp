/*
 * Chooses the spot and point lights that matter to a view, packs them into a uniform buffer, and
 * records in a grid texture which of them reach where. Prepare must run first for each view: it
 * fills parallel lists in which index i means the same light, and DrawBeams, Reaches and Shadowed
 * read what it left behind. Lights with a cookie come first in these lists, so a single count
 * separates them from the rest.
 */
#include "engine/render/gl/Lamps.h"

#include "engine/render/Daylight.h"
#include "engine/render/Light.h"
#include "engine/scene/Search.h"

#include <algorithm>

namespace engine::gl {
namespace {

// A cookie on a point light is ignored.
bool IsPatterned(const Light& light)
{
    return light.type == LightType::Spot && light.cookie;
}

} // namespace

Lamps::Lamps(Device& device) : device(device)
{
    Bind(Unit::LightCells, cells);
    // The layers of the grid stand one above the other.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32UI, LightGrid::CellsPerSide, LightGrid::CellsPerSide * LightGrid::Layers);
    // Integer textures cannot be filtered; with a linear filter the texture would be incomplete.
    SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST);
    // The shaders' block declares as many rows as a view may have lights.
    static_assert(LightGrid::MaxLights * sizeof(PackedLight) / sizeof(Vector4) == 1020);
    // A light takes four rows, so 1020 rows are 255 lights, or 16320 bytes.
    static_assert(LightGrid::MaxLights * sizeof(PackedLight) <= 16384, "the least that every driver allows a block");
    glBindBuffer(GL_UNIFORM_BUFFER, table);
    glBufferData(GL_UNIFORM_BUFFER, LightGrid::MaxLights * sizeof(PackedLight), nullptr, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, LightsBinding, table);
}

// The lists are emptied before the early return, so a view without lamps does not report the last
// view's lights. Without lamps neither the uniforms nor the buffers are touched, and the features
// returned are 0.
Features Lamps::Prepare(const View& view, bool withShadows, ViewUniforms& uniforms)
{
    select(view);
    volumes.clear();
    reaches.clear();
    rows.clear();
    shadowed.clear();
    patterned = 0;
    if (lamps.empty())
        return 0;

    cookies.BeginView();
    for (const Lamp& lamp : lamps) {
        volumes.push_back(lamp.volume);
        reaches.push_back(lamp.volume.BoundingSphere());
        // Shadow maps go to the first lamps that qualify until there is no matrix left, so the
        // order that select made decides who gets one.
        rows.push_back(pack(lamp, withShadows && shadowed.size() < uniforms.spotShadowMatrix.size()));
    }
    grid.Fill(volumes);
    uniforms.lightGrid = grid.Placement();
    uniforms.lightCounts.y = grid.Heights().x;
    uniforms.lightCounts.z = grid.Heights().y;
    device.statistics.lights += static_cast<int>(lamps.size());

    Bind(Unit::LightCells, cells);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LightGrid::CellsPerSide, LightGrid::CellsPerSide * LightGrid::Layers,
                    GL_RGBA_INTEGER, GL_UNSIGNED_INT, grid.Cells().data());
    // Fresh storage each time, so that the driver need not wait for the draws that read the last view's.
    glBindBuffer(GL_UNIFORM_BUFFER, table);
    glBufferData(GL_UNIFORM_BUFFER, LightGrid::MaxLights * sizeof(PackedLight), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(std::span(rows).size_bytes()), rows.data());

    // As the patterned lamps lead the list, their count is also the index of the first plain one:
    // with 2 of 5 patterned, lamps 0 and 1 have a cookie and 2 to 4 have none.
    patterned = static_cast<std::size_t>(
        std::ranges::count_if(lamps, [](const Lamp& lamp) { return IsPatterned(*lamp.light); }));
    uniforms.lightCounts.x = static_cast<float>(patterned);
    return Feature::LocalLights | If(patterned > 0, Feature::Cookies);
}

void Lamps::select(const View& view)
{
    lamps.clear();
    ForEachLoaded<Light>([&](const Light& light) {
        if (!light.IsShining() || light.type == LightType::Sun)
            return;
        const LightVolume volume = light.Volume();
        const Sphere sphere = volume.BoundingSphere();
        // Runs from 1 with the eye at the centre towards 0 far away. A radius of 5 seen from 45
        // away gives 5 / 50 = 0.1; from 245 away it gives 0.02, which no longer passes.
        const float apparentSize = sphere.radius / (sphere.radius + Distance(sphere.center, view.position));
        // One whose whole reach is a speck would only stretch the grid.
        constexpr float Speck = 0.02f;
        if (apparentSize > Speck && view.frustum.Intersects(sphere))
            lamps.push_back({&light, volume, apparentSize * std::sqrt(light.intensity)});
    });
    // Sorted by importance alone first, so that the cut drops the least important lamps, whether
    // or not they have a cookie. The second sort only regroups the survivors.
    std::ranges::sort(lamps, std::greater{}, &Lamp::importance);
    lamps.resize(std::min(lamps.size(), LightGrid::MaxLights));
    // Those with a cookie go first, so that the shader can light with all the others more cheaply.
    std::ranges::sort(lamps, std::greater{},
                      [](const Lamp& lamp) { return std::pair(IsPatterned(*lamp.light), lamp.importance); });
}

Lamps::PackedLight Lamps::pack(const Lamp& lamp, bool mayShadow)
{
    const Light& light = *lamp.light;
    const bool full = light.renderMode != LightRenderMode::Simple;
    // A point light keeps this cone: the dot product with zero plus 1 is 1 in each direction, so
    // the same formula leaves it undimmed.
    PackedLight row{.place = Pack(lamp.volume.position, 1 / (light.range * light.range)),
                    .color = Pack(LinearRgb(light.color) * light.intensity, full ? 1 : 0),
                    .cone = {0, 0, 0, 1},
                    .side = {0, 0, 0, Cookies::Plain}};
    if (light.type != LightType::Spot)
        return row;

    const float halfAngle = Radians(lamp.volume.halfAngle);
    const float rim = std::cos(halfAngle);
    // Maps the cosine to 0 at the rim and 1 at an inner angle. With a half angle of 60° and no
    // cookie the inner angle is 33°, so sharpness is 1 / (0.839 - 0.5) = 2.95 and w is -1.48. A
    // cookie narrows the fade to the outer 8% of the angle.
    const float sharpness = 1 / (std::cos(halfAngle * (light.cookie ? 0.92f : 0.55f)) - rim);
    row.cone = Pack(lamp.volume.direction * sharpness, -rim * sharpness);
    row.side =
        Pack(light.GetTransform().Right() / std::tan(halfAngle), static_cast<float>(cookies.LayerOf(light.cookie)));
    if (mayShadow && full && light.shadows != LightShadows::None) {
        // The size is read before the light is added: the first gets 2 and becomes Shadowed()[0].
        row.color.w = 2 + static_cast<float>(shadowed.size());
        shadowed.push_back(&light);
    }
    return row;
}

void Lamps::DrawBeams(const Canvas& canvas, const Rectangle& pixels, const BeamSettings& settings,
                      ScreenEffects& effects)
{
    int divider = 0;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const auto& [light, volume, importance] = lamps[i];
        if (light->type != LightType::Spot || light->beam <= 0 || settings.density <= 0)
            continue;
        // 0 means that no beam has been met yet, so a view without beams never sets up the layer.
        if (divider == 0)
            divider = effects.UseBeamLayer(canvas, pixels, settings);

        constexpr float Scattering = 0.2f;
        const PackedLight& row = rows[i];
        const Program& program = device.programs.Use(Pass::Beam, If(row.side.w != Cookies::Plain, Feature::Cookies));
        program.Set(Uniform::BeamApex, Pack(volume.position, volume.range));
        program.Set(Uniform::BeamAxis, Pack(volume.direction, std::tan(Radians(volume.halfAngle))));
        // The length of side holds the cone's width, which BeamAxis already carries as a tangent,
        // so only the direction is passed on.
        program.Set(Uniform::BeamSide, Pack(row.side.Xyz().Normalized(), row.side.w));
        // The packed colour already contains the light's intensity.
        program.Set(Uniform::BeamColor, Pack(row.color.Xyz() * (Scattering * light->beam * settings.density)));
        program.Set(Uniform::Air,
                    {static_cast<float>(std::clamp(settings.sampleCount, 1, 32)), static_cast<float>(divider),
                     std::max(settings.fogHeight, 0.01f), settings.aboveFogShare});
        SetBlend(Blend::Add);
        // The pyramid's far side is drawn, which is there even when the eye is inside it.
        constexpr int PyramidVertices = 2 * 8 * 3;
        device.DrawGenerated(PyramidVertices);
    }
}

} // namespace engine::gl
