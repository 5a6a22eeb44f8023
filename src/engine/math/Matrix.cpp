/*
 * Builds projections and transposes, inverts and applies matrices. Each inner brace in an
 * initialiser is a column, not a row.
 */
#include "engine/math/Matrix.h"

namespace engine {

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane)
{
    const float focal = 1 / std::tan(Radians(fieldOfView) / 2);
    const float depth = farPlane - nearPlane;
    // The 1 copies z into w for the perspective division. With planes at 1 and 3, depth is 2z - 3
    // over z: -1 at the near plane and 1 at the far one.
    return {{{{focal / aspect, 0, 0, 0},
              {0, focal, 0, 0},
              {0, 0, (farPlane + nearPlane) / depth, 1},
              {0, 0, -2 * farPlane * nearPlane / depth, 0}}}};
}

Matrix4 Matrix4::Orthographic(Vector3 min, Vector3 max)
{
    const Vector3 size = max - min;
    // Moves the box's centre to 0 and scales each side to 2: an x range of 0 to 4 is halved and
    // moved by -1, so it ends at -1 and 1.
    return Compose(-Unscale(max + min, size), {}, Unscale({2, 2, 2}, size));
}

Vector3 Matrix4::ProjectPoint(Vector3 p) const
{
    const Vector4 clip = *this * Vector4{p.x, p.y, p.z, 1};
    return clip.w == 0 ? Vector3::Zero : clip.Xyz() / clip.w;
}

Matrix4 Matrix4::Transposed() const
{
    const auto& [a, b, c, d] = columns;
    return {{{{a.x, b.x, c.x, d.x}, {a.y, b.y, c.y, d.y}, {a.z, b.z, c.z, d.z}, {a.w, b.w, c.w, d.w}}}};
}

Matrix4 Matrix4::Inverse() const
{
    // The cofactors, gathered into cross products of the columns' upper parts.
    const Vector3 a = columns[0].Xyz(), b = columns[1].Xyz(), c = columns[2].Xyz(), d = columns[3].Xyz();
    const float x = columns[0].w, y = columns[1].w, z = columns[2].w, w = columns[3].w;
    const Vector3 s = Cross(a, b), t = Cross(c, d), u = a * y - b * x, v = c * w - d * z;

    // The sum is the determinant. When it is 0 the reciprocal is infinite, and the factor of 0
    // clears the whole result.
    const float reciprocal = 1 / (Dot(s, v) + Dot(t, u));
    const float factor = std::isfinite(reciprocal) ? reciprocal : 0;
    const auto row = [factor](Vector3 r, float last) { return Vector4{r.x, r.y, r.z, last} * factor; };
    return Matrix4{{row(Cross(b, v) + t * y, -Dot(b, t)), row(Cross(v, a) - t * x, Dot(a, t)),
                    row(Cross(d, u) + s * w, -Dot(d, s)), row(Cross(u, c) - s * z, Dot(c, s))}}
        .Transposed();
}

} // namespace engine
