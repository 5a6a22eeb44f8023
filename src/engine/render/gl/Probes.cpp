/*
 * Paints the surroundings of reflection probes into cube maps and spreads that work over calls of
 * Update. A new probe gets all six sides in one call, so its map is complete before it is listed,
 * while a later request is served one side a call. A call does at most one of these two jobs. The
 * lists of areas and maps are rebuilt from the same cubes each time, which keeps their indices
 * matched.
 */
#include "engine/render/gl/Probes.h"

#include "engine/scene/Search.h"

#include <algorithm>
#include <bit>

namespace engine::gl {
namespace {

int resolutionOf(const ReflectionProbe& probe)
{
    return std::clamp(probe.resolution, 8, 512);
}

/// In the order of a cube map's sides.
constexpr Vector3 Forwards[]{Vector3::Right, Vector3::Left,    Vector3::Up,
                             Vector3::Down,  Vector3::Forward, Vector3::Back};
constexpr Vector3 Ups[]{Vector3::Up, Vector3::Up, Vector3::Back, Vector3::Forward, Vector3::Up, Vector3::Up};

} // namespace

void Probes::Update()
{
    // The storage of a map is fixed once allocated, so a changed resolution drops the cube, and
    // the probe counts as new in the loop below.
    std::erase_if(cubes, [](const Cube& cube) {
        return !cube.probe || !cube.probe->IsActiveAndEnabled() || cube.resolution != resolutionOf(*cube.probe);
    });

    bool busy = false;
    ForEachLoaded<ReflectionProbe>([&](ReflectionProbe& probe) {
        const auto known = [&](const Cube& cube) { return cube.probe == &probe; };
        if (!busy && probe.IsActiveAndEnabled() && std::ranges::none_of(cubes, known)) {
            takeFirstPicture(probe);
            busy = true;
        }
    });

    areas.clear();
    cubeMaps.clear();
    for (Cube& cube : cubes) {
        // Requests are compared only once a picture is complete, so one that arrives between two
        // sides leads to another round of six. A count that went from 3 to 5 still starts a single
        // round.
        if (cube.nextSide == Sides &&
            std::exchange(cube.servedRequests, cube.probe->Requests()) != cube.probe->Requests())
            cube.nextSide = 0;
        if (cube.nextSide < Sides && !std::exchange(busy, true))
            drawNextSide(cube);
        areas.push_back(cube.probe->Area());
        cubeMaps.push_back(cube.map);
    }
}

void Probes::takeFirstPicture(ReflectionProbe& probe)
{
    const int resolution = resolutionOf(probe);
    Cube& cube = cubes.emplace_back(Cube{probe, resolution, probe.Requests(), 0});
    Bind(Unit::Probe, cube.map, GL_TEXTURE_CUBE_MAP);
    // The chain goes down to one texel: 512 has a bit width of 10 and gets 10 levels, 8 gets 4.
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(resolution))),
                   device.capabilities.sceneFormat, resolution, resolution);
    SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    while (cube.nextSide < Sides)
        drawNextSide(cube);
}

void Probes::drawNextSide(Cube& cube)
{
    const ReflectionProbe& probe = *cube.probe;
    const int index = cube.nextSide++;
    const int texels = cube.resolution;
    constexpr float NearPlane = 0.3f;
    // Six square views of 90 degrees meet at their edges without a gap.
    View view(probe.GetTransform().Position(), Quaternion::LookRotation(Forwards[index], Ups[index]), 90, NearPlane,
              std::max(probe.farPlane, 1.0f), {0, 0, static_cast<float>(texels), static_cast<float>(texels)});
    view.layers = probe.cullingMask.bits;
    canvas.Reserve({texels, texels}, 0, device.capabilities);
    painter.Paint(view, {.shadowDistance = probe.shadowDistance}, canvas);

    // A cube map's rows run from the top.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.Color().GetFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, side);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(index), cube.map, 0);
    // The swapped destination rows turn the picture over: with 8 texels, source row 0 lands in row
    // 7.
    glBlitFramebuffer(0, 0, texels, texels, 0, texels, texels, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The smaller levels wait for the sixth side, so a map that is being retaken keeps its former
    // ones until then.
    if (cube.nextSide == Sides) {
        Bind(Unit::Probe, cube.map, GL_TEXTURE_CUBE_MAP);
        glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    }
}

} // namespace engine::gl
