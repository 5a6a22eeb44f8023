/*
 * Draws sections along paths and builds tubes and trusses from them. Sweep cleans the path, has
 * framesAlong place the section at each point, joins the placed sections with Loft and closes the
 * ends with Fill. Tube is a Sweep with a round section, and Truss merges many tubes. The frames
 * serve both skin and caps, so the two meet exactly.
 */
#include "engine/geometry/Outlines.h"

#include <algorithm>
#include <array>

namespace engine::shapes {

namespace {

/// Where the section lies at each point of the path: x and y span it, and z follows the path.
std::vector<Matrix4> framesAlong(std::span<const Vector3> path, const SweepSettings& settings)
{
    // Needs at least two points with no neighbours that coincide, which Sweep sees to.
    const int count = static_cast<int>(path.size());
    const auto leg = [&](int i) {
        // An open path repeats its first and last leg beyond the ends, so the end sections stand
        // square to it.
        i = settings.closed ? (i + count) % count : std::clamp(i, 0, count - 2);
        return (path[(i + 1) % count] - path[i]).Normalized();
    };
    std::vector<Matrix4> frames;
    Quaternion rotation = Quaternion::LookRotation(leg(-1), settings.up);
    for (int i = 0; i < count; ++i) {
        const Vector3 in = leg(i - 1), out = leg(i), mitre = (in + out).Normalized();
        // Goes by the point's number and not by distance: five points with an end scale of 0 get
        // 1, 0.75, 0.5, 0.25 and 0.
        const float scale = Lerp(1, settings.endScale, static_cast<float>(i) / (count - 1));
        const auto onMitre = [&](Vector3 axis) {
            const Vector3 square = rotation * axis;
            // Slides the axis along the incoming leg onto the plane that halves the corner. At a
            // right-angled bend, an axis in the plane of the bend grows to 1.41, which keeps the
            // tube's width. The bound limits this growth on turns sharper than about 145 degrees.
            const Vector3 v = (square - in * (Dot(square, mitre) / std::max(Dot(in, mitre), 0.3f))) * scale;
            return Vector4{v.x, v.y, v.z, 0};
        };
        frames.push_back({{onMitre(Vector3::Right), onMitre(Vector3::Up), Vector4{in.x, in.y, in.z, 0},
                           Vector4{path[i].x, path[i].y, path[i].z, 1}}});
        // Takes the shortest turn from one leg to the next, which adds no twist. It follows the
        // push because the frame needs the rotation of the incoming leg.
        rotation = Quaternion::FromTo(in, out) * rotation;
    }
    return frames;
}

} // namespace

MeshData Sweep(const Outline& section, std::span<const Vector3> path, const SweepSettings& settings)
{
    std::vector<Vector3> stops(path.begin(), path.end());
    // Points that nearly coincide would leave a leg without a direction.
    stops.erase(std::unique(stops.begin(), stops.end(), [](Vector3 a, Vector3 b) { return Distance(a, b) < 1e-5f; }),
                stops.end());
    if (section.size() < 3 || stops.size() < 2)
        return {};
    Outline clockwise = section;
    // Loft faces outwards only if the section runs clockwise. The caps can use it as given, since
    // Fill takes either direction.
    if (SignedArea(section) > 0)
        std::ranges::reverse(clockwise);

    const std::vector<Matrix4> frames = framesAlong(stops, settings);
    std::vector<Vector3> points;
    for (const Matrix4& frame : frames)
        for (Vector2 p : clockwise)
            points.push_back(frame.TransformPoint({p.x, p.y, 0}));
    MeshData mesh = Loft(points, static_cast<int>(section.size()),
                         {.closedRows = true,
                          .closedColumns = settings.closed,
                          .rowCrease = settings.crease,
                          .columnCrease = std::max(settings.crease, DefaultCrease)});
    if (settings.capped && !settings.closed) {
        const MeshData cap = Fill({&section, 1});
        mesh.Append(cap, frames.front());
        // The same cap faces back at the start and is mirrored in z to face forwards here. An end
        // scale of 0 closes to a point and needs none.
        if (settings.endScale > 0)
            mesh.Append(cap, frames.back() * Matrix4::Compose({}, {}, {1, 1, -1}));
    }
    return mesh;
}

MeshData Tube(std::span<const Vector3> path, float radius, int sides, SweepSettings settings)
{
    Outline circle;
    for (int i = 0; i < sides; ++i)
        circle.push_back(Vector2{std::sin(2 * Pi * i / sides), std::cos(2 * Pi * i / sides)} * radius);
    // Replaces whatever crease the caller set, and through Sweep smooths the path's bends as well.
    settings.crease = 180;
    return Sweep(circle, path, settings);
}

MeshData Truss(const TrussSettings& settings)
{
    constexpr std::array<Vector2, 4> Corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    const int bays = std::max(settings.bays, 1);
    const auto joint = [&](int corner, int level) {
        const float t = static_cast<float>(level) / bays;
        // Corner 4 wraps to 0, so the last side finds its neighbour. The y of the size becomes z.
        const Vector2 p = Scale(Corners[corner % 4], Lerp(settings.bottomSize, settings.topSize, t));
        return Vector3{p.x, settings.length * t, p.y};
    };
    MeshData mesh;
    const auto brace = [&](Vector3 from, Vector3 to) {
        // Braces end on the chords' centre lines, where a thicker chord hides their open ends.
        mesh.Append(Tube(std::array{from, to}, settings.braceRadius, 4, {.capped = false}));
    };
    for (int corner = 0; corner < 4; ++corner) {
        mesh.Append(Tube(std::array{joint(corner, 0), joint(corner, bays)}, settings.chordRadius, 8));
        for (int level = 0; level <= bays; ++level)
            brace(joint(corner, level), joint(corner + 1, level));
        for (int level = 0; level < bays; ++level) {
            // Turns every second diagonal round to make the zigzag: on the first side, one rises
            // from corner 0 to 1 and the next from 1 back to 0. Adding the corner makes
            // neighbouring sides start opposite ways.
            const int swap = (level + corner) % 2;
            brace(joint(corner + swap, level), joint(corner + 1 - swap, level + 1));
        }
    }
    return mesh;
}

} // namespace engine::shapes
