#pragma once

#include "engine/geometry/MeshData.h"

#include <span>

/// Each generator returns one white sub-mesh with UVs from 0 to 1. Too few points give an empty mesh.
namespace engine::shapes {

/// Faces that meet at more than this many degrees keep a sharp edge between them.
constexpr float DefaultCrease = 40;

/// A closed polygon in either direction, without a repeated first point.
using Outline = std::vector<Vector2>;

/// Centred on the origin. The bevel cuts each edge, and is shaded as if it were round.
MeshData Box(Vector3 size, float bevel = 0);

/// In the xz plane, facing up; u runs along x and v along z.
MeshData Plane(Vector2 size);
MeshData Disc(float radius, int sides = 24);

/// Along y, centred on the origin, with both lids. A radius of 0 makes a cone.
MeshData Cylinder(float bottomRadius, float topRadius, float height, int sides = 16);
MeshData Sphere(float radius, int sides = 16);
/// Lies in the xz plane.
MeshData Torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 8);

struct LatheSettings {
    int sides = 24;
    /// Degrees about y, from +z towards +x.
    float from = 0;
    float to = 360;
    /// Along the profile.
    float crease = DefaultCrease;
    /// Shades the sides as facets.
    bool faceted = false;
};

/// Turns a profile of (radius, height) points about y. A profile that runs upwards faces outwards.
/// u runs round, left to right for someone outside, and v along the profile.
MeshData Lathe(std::span<const Vector2> profile, const LatheSettings& settings = {});

struct LoftSettings {
    /// Joins the last point of each row to its first.
    bool closedRows = false;
    /// Joins the last row to the first.
    bool closedColumns = false;
    float rowCrease = DefaultCrease;
    float columnCrease = DefaultCrease;
};

/// A skin over rows of `rowLength` points each. It faces whoever sees each row run to the right (u) and the rows
/// follow each other upwards (v).
MeshData Loft(std::span<const Vector3> points, int rowLength, const LoftSettings& settings = {});

/// Fills outlines in the xy plane, facing -z. What an even number of them enclose is a hole.
MeshData Fill(std::span<const Outline> outlines);

/// Fill, given a depth that is centred on z = 0. The bevel shrinks both faces. UVs are those of the front.
MeshData Extrude(std::span<const Outline> outlines, float depth, float bevel = 0);

struct SweepSettings {
    /// Joins the path's end to its start.
    bool closed = false;
    bool capped = true;
    /// Of the section at the path's end; it is 1 at the start.
    float endScale = 1;
    /// Where the section's y points at the start.
    Vector3 up = Vector3::Up;
    /// Round the section.
    float crease = DefaultCrease;
};

/// Draws a section along a path, with mitred corners and without twisting.
MeshData Sweep(const Outline& section, std::span<const Vector3> path, const SweepSettings& settings = {});
MeshData Tube(std::span<const Vector3> path, float radius, int sides = 8, SweepSettings settings = {});

struct TrussSettings {
    float length = 1;
    /// Between the chords' centres, along x and z.
    Vector2 bottomSize{0.5f, 0.5f};
    Vector2 topSize{0.5f, 0.5f};
    int bays = 4;
    float chordRadius = 0.04f;
    float braceRadius = 0.02f;
};

/// A lattice girder of four chords with rungs and zigzag braces, rising from the origin along y.
MeshData Truss(const TrussSettings& settings);

} // namespace engine::shapes
