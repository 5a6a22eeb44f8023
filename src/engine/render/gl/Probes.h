#pragma once

#include "engine/render/ReflectionProbe.h"
#include "engine/render/gl/Painter.h"

namespace engine::gl {

/// Keeps a cube map for each enabled reflection probe.
class Probes {
public:
    Probes(Device& device, Painter& painter) : device(device), painter(painter) {}

    /// Takes the first picture of one new probe, or else one side of a picture that was asked for.
    void Update();

    /// Of those that have a picture, in the same order.
    std::span<const Bounds> Areas() const { return areas; }
    std::span<const GLuint> CubeMaps() const { return cubeMaps; }

private:
    static constexpr int Sides = 6;

    struct Cube {
        Ref<ReflectionProbe> probe;
        int resolution = 0;
        int servedRequests = 0;
        int nextSide = Sides;
        TextureObject map;
    };

    void takeFirstPicture(ReflectionProbe& probe);
    void drawNextSide(Cube& cube);

    Device& device;
    Painter& painter;
    Canvas canvas;
    Framebuffer side;
    std::vector<Cube> cubes;
    std::vector<Bounds> areas;
    std::vector<GLuint> cubeMaps;
};

} // namespace engine::gl
