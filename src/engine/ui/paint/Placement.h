#pragma once

#include "engine/math/Shapes.h"

namespace engine::ui {

/// Maps a rectangle's own plane into its parent's, or onto the screen. `a * b` applies b first.
struct Placement {
    Vector2 origin;
    Vector2 right{1, 0};
    Vector2 up{0, 1};

    constexpr Vector2 Turn(Vector2 vector) const { return right * vector.x + up * vector.y; }
    constexpr Vector2 Apply(Vector2 point) const { return origin + Turn(point); }
    constexpr Placement operator*(const Placement& inner) const
    {
        return {Apply(inner.origin), Turn(inner.right), Turn(inner.up)};
    }

    /// Scaled to nothing, it covers no point and has no inverse.
    constexpr bool IsFlat() const { return determinant() == 0; }
    /// Neither turned nor mirrored.
    constexpr bool IsUpright() const { return right.y == 0 && up.x == 0 && right.x > 0 && up.y > 0; }

    /// The point that `Apply` takes to this one; the origin when flat.
    constexpr Vector2 Undo(Vector2 point) const
    {
        const Vector2 d = point - origin;
        return IsFlat() ? Vector2{} : Vector2{d.x * up.y - d.y * up.x, right.x * d.y - right.y * d.x} / determinant();
    }

    /// The smallest upright rectangle around the placed one.
    Rectangle Enclose(const Rectangle& area) const
    {
        const Vector2 across = right * area.width;
        const Vector2 upwards = up * area.height;
        const Vector2 half =
            Vector2{std::abs(across.x) + std::abs(upwards.x), std::abs(across.y) + std::abs(upwards.y)} / 2;
        const Vector2 center = Apply(area.Center());
        return Rectangle::Between(center - half, center + half);
    }

private:
    constexpr float determinant() const { return right.x * up.y - right.y * up.x; }
};

} // namespace engine::ui
