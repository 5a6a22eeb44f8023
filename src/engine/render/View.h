#pragma once

#include "engine/math/Shapes.h"

#include <array>
#include <cstdint>

namespace engine {

struct Sphere {
    Vector3 center;
    float radius = 0;
};

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& viewProjection);

    /// Also takes in whatever lies in front of the near plane.
    Frustum WithoutNearPlane() const;

    /// These two never miss an overlap, but may report one beside a corner.
    bool Intersects(const Bounds& box) const;
    bool Intersects(const Sphere& sphere) const;

private:
    std::array<Vector4, 6> planes;
    /// The planes' normals without their signs, which measure how far a box reaches towards each.
    std::array<Vector3, 6> spans;
};

/// One look at the world: a camera in one frame, or one face of a reflection probe.
struct View {
    /// `fieldOfView` is vertical, in degrees.
    View(Vector3 position, Quaternion rotation, float fieldOfView, float nearPlane, float farPlane, Rectangle pixels);

    float DepthOf(Vector3 point) const { return Dot(point - position, forward); }
    /// The direction through a point of the view, x and y from -1 to 1, one metre of depth long.
    Vector3 RayThrough(Vector2 point) const;
    /// How many pixels a metre covers at a depth of one metre.
    float PixelsPerMetre() const { return pixels.height / (2 * halfExtent.y); }
    /// Whether the view takes in something of this layer with these bounds.
    bool Shows(int layer, const Bounds& bounds) const { return Admits(layer, bounds) && frustum.Intersects(bounds); }
    /// The part of `pixels` in which the box can show: all of it when the box reaches behind the eye.
    Rectangle PixelsCovering(const Bounds& box) const;
    /// Like Shows, but whatever the direction.
    bool Admits(int layer, const Bounds& bounds) const;

    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    /// Half the width and half the height that it shows at a depth of one metre.
    Vector2 halfExtent;
    float nearPlane;
    float farPlane;
    Rectangle pixels;
    Matrix4 viewProjection;
    Frustum frustum;

    std::uint32_t layers = ~0u;
    /// Metres beyond which each layer is left out; 0 for no limit.
    std::array<float, 32> layerDistances{};
    /// Whether those are measured from the eye rather than along `forward`.
    bool sphericalDistances = false;
};

} // namespace engine
