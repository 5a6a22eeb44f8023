#pragma once

#include "engine/math/Matrix.h"

namespace engine {

/// An upright rectangle. On the screen y runs upwards, so (x, y) is its lower left corner.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rectangle Between(Vector2 min, Vector2 max)
    {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr float Area() const { return width * height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// Empty when the two do not overlap.
    Rectangle Intersection(const Rectangle& other) const;

    constexpr bool operator==(const Rectangle&) const = default;
};

/// A box along the axes. The default is empty, and grows to hold what it is given.
struct Bounds {
    Vector3 min{Infinity, Infinity, Infinity};
    Vector3 max{-Infinity, -Infinity, -Infinity};

    static constexpr Bounds Around(Vector3 center, Vector3 size) { return {center - size / 2, center + size / 2}; }

    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vector3 Center() const { return IsEmpty() ? Vector3::Zero : (min + max) / 2; }
    constexpr Vector3 Size() const { return IsEmpty() ? Vector3::Zero : max - min; }
    constexpr Vector3 Extents() const { return Size() / 2; }

    /// Larger by `margin` on every side.
    constexpr Bounds Grown(float margin) const { return {min - Vector3::One * margin, max + Vector3::One * margin}; }
    constexpr void Include(Vector3 point) { *this = {Min(min, point), Max(max, point)}; }
    constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }

    constexpr Vector3 ClosestPoint(Vector3 point) const { return Min(Max(point, min), max); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    /// The smallest box along the axes that holds this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward;

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

} // namespace engine
