/*
 * Turns a component's settings into one source in the navigation mesh and keeps its id for as long
 * as it is enabled. `placed` does the geometry without touching any state, because Navigation also
 * calls it to plan the tiles of a scene that is still to arrive.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/geometry/Mesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/TiledMesh.h"

namespace engine {
namespace {

/// Metres from the origin. A surface beyond that is a mistake, and its tiles would take minutes.
constexpr float Farthest = 2000;

// Writes out the indexed triangles corner by corner, as `Skin` expects. Every index must lie
// within `positions`.
NavShape skinOf(const MeshData& data, const Matrix4& matrix)
{
    std::vector<Vector3> corners;
    for (const std::uint32_t index : data.indices)
        corners.push_back(data.positions[index]);
    return NavShape::Skin(corners, matrix);
}

} // namespace

void NavSurface::Describe(Fields<NavSurface>& fields)
{
    fields.Optional("shape", &NavSurface::shape);
    fields.Optional("mesh", &NavSurface::mesh);
    fields.Optional("center", &NavSurface::center);
    fields.Optional("rotation", &NavSurface::rotation);
    fields.Optional("size", &NavSurface::size);
    fields.Optional("walkable", &NavSurface::walkable);
    fields.Optional("area", &NavSurface::area);
}

std::optional<NavSource> NavSurface::placed() const
{
    const Matrix4 matrix = GetTransform().LocalToWorld() * Matrix4::Compose(center, rotation, size);
    NavShape placed = mesh                    ? skinOf(mesh->Data(), matrix)
                      : shape == NavForm::Box ? NavShape::Box(matrix)
                                              : NavShape::Cylinder(matrix);
    // Both extreme corners of the bounds are measured from the origin, so one at 1500 m along both
    // x and z is about 2121 m away and is refused. Written as a negation, the test refuses NaN as
    // well.
    if (!(placed.bounds.min.Length() < Farthest && placed.bounds.max.Length() < Farthest))
        return std::nullopt;
    return NavSource{std::move(placed), walkable ? NavSource::Role::Floor : NavSource::Role::Wall, area};
}

void NavSurface::OnEnable()
{
    std::optional<NavSource> added = placed();
    if (!added)
        return Log::Error("{}: a navigation surface must have triangles, within {} m of the origin", Path(), Farthest);
    source = Use<Navigation>().GetMesh().Add(std::move(*added));
}

void NavSurface::OnDisable()
{
    // After a refused `OnEnable` there is no id, and nothing to remove.
    if (source)
        Use<Navigation>().GetMesh().Remove(*std::exchange(source, std::nullopt));
}

} // namespace engine
