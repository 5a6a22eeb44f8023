/*
 * Answers geometric questions about a post on the ground plane, working along its own right and
 * forward axes; height plays no part in the way out.
 */
#include "engine/navigation/NavPost.h"

namespace engine {

NavPost::Exit NavPost::WayOut(Vector3 point) const
{
    const Vector3 right = Cross(Vector3::Up, forward);
    const float x = Dot(point - center, right);
    const float z = Dot(point - center, forward);
    const float beyondX = std::abs(x) - halfSize.x;
    const float beyondZ = std::abs(z) - halfSize.z;
    // Past a corner, the way out leads from that corner: 3 m and 4 m beyond the sides give 5 m,
    // less the radius. A round post has its centre for a corner.
    if (beyondX > 0 && beyondZ > 0) {
        const Vector3 fromCorner = right * (Sign(x) * beyondX) + forward * (Sign(z) * beyondZ);
        return {fromCorner.Normalized(), fromCorner.Length() - radius};
    }
    return beyondX > beyondZ ? Exit{right * Sign(x), beyondX - radius} : Exit{forward * Sign(z), beyondZ - radius};
}

NavShape NavPost::Shape(float margin) const
{
    const Vector3 size = (halfSize + Vector3{radius + margin, 0, radius + margin}) * 2;
    const Matrix4 matrix = Matrix4::Compose(center, Quaternion::LookRotation(forward), size);
    return radius > 0 ? NavShape::Cylinder(matrix) : NavShape::Box(matrix);
}

float NavPost::Difference(const NavPost& other) const
{
    // Turning moves a corner by at most the change in `forward` times the two half sizes added.
    return Distance(center, other.center) + Distance(halfSize, other.halfSize) + std::abs(radius - other.radius) +
           Distance(forward, other.forward) * (halfSize.x + halfSize.z);
}

} // namespace engine
