#include "engine/math/Slerp.h"

#include "engine/math/Quaternion.h"

namespace engine {

Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    // Unlike the arc cosine, this is precise for the tiny angle between two close points far from the origin.
    const Vector3 normal = Cross(from, to - from);
    const float degrees = Degrees(std::atan2(normal.Length(), Dot(from, to)));
    if (degrees == 0 || from == Vector3::Zero || to == Vector3::Zero)
        return Lerp(from, to, t);

    const Vector3 axis = normal.Normalized() == Vector3::Zero ? Perpendicular(from) : normal.Normalized();
    return Quaternion::AngleAxis(degrees * Clamp01(t), axis) * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

} // namespace engine
