/*
 * Turns a grid of points into triangles with normals, UVs and shared vertices. Loft turns away
 * grids that are too small, then builds one Skin and uses it once. The constructor works out the
 * face normals and UV fractions first, because each corner that Build asks for blends the normals
 * of quads before and after its own.
 */
#include "engine/geometry/Generators.h"

namespace engine::shapes {

namespace {

/// Builds a loft quad by quad. Each corner's normal is the mean of those quads round it that no crease parts from
/// its own, and corners that agree share a vertex.
class Skin {
public:
    // Needs a row length and a row count of at least 2. Three open rows of 4 points give across 3,
    // along 2 and 12 vertex lists; leftover points that fill no whole row are ignored.
    Skin(std::span<const Vector3> points, int rowLength, const LoftSettings& settings)
        : points(points), settings(settings), rowLength(rowLength),
          rowCount(static_cast<int>(points.size()) / rowLength), across(rowLength - (settings.closedRows ? 0 : 1)),
          along(rowCount - (settings.closedColumns ? 0 : 1)), vertices((across + 1) * (along + 1))
    {
        // The cross product of the diagonals still gives a direction when one side of a quad
        // shrinks to a point, as at a sphere's pole.
        for (int row = 0; row < along; ++row)
            for (int column = 0; column < across; ++column)
                faceNormals.push_back(
                    Cross(at(row + 1, column + 1) - at(row, column), at(row, column + 1) - at(row + 1, column))
                        .Normalized());
        // The middle lines stand for the whole grid, since an end row may be a single point.
        us = fractions(across, [&](int column) { return at(rowCount / 2, column); });
        vs = fractions(along, [&](int row) { return at(row, rowLength / 2); });
    }

    MeshData Build()
    {
        for (int row = 0; row < along; ++row) {
            for (int column = 0; column < across; ++column) {
                const auto a = corner(row, column, 0, 0), b = corner(row, column, 1, 0);
                const auto c = corner(row, column, 1, 1), d = corner(row, column, 0, 1);
                addUnlessFlat(a, b, c);
                addUnlessFlat(a, c, d);
            }
        }
        // Moves the mesh out, so a Skin can build only once.
        return std::move(mesh);
    }

private:
    Vector3 at(int row, int column) const { return points[row % rowCount * rowLength + column % rowLength]; }

    /// How far along a line each of its points lies, from 0 to 1.
    static std::vector<float> fractions(int steps, const auto& point)
    {
        // The tiny addition keeps the total above zero when all points coincide; the fractions are
        // then evenly spaced.
        std::vector<float> lengths{0};
        for (int i = 0; i < steps; ++i)
            lengths.push_back(lengths.back() + Distance(point(i), point(i + 1)) + 1e-6f);
        const float total = lengths.back();
        for (float& length : lengths)
            length /= total;
        return lengths;
    }

    /// Zero beyond an open edge.
    Vector3 faceNormal(int row, int column) const
    {
        if ((!settings.closedColumns && (row < 0 || row >= along)) ||
            (!settings.closedRows && (column < 0 || column >= across)))
            return {};
        // On a closed grid, -1 wraps to the last quad and the quad count wraps to the first.
        return faceNormals[(row + along) % along * across + (column + across) % across];
    }

    std::uint32_t corner(int row, int column, int up, int right)
    {
        const int nextRow = row + 2 * up - 1, nextColumn = column + 2 * right - 1;
        const Vector3 own = faceNormal(row, column);
        const Vector3 beside = faceNormal(row, nextColumn), above = faceNormal(nextRow, column);
        // With a crease of 40, two quads 30 degrees apart get a shared normal 15 degrees from
        // each, while quads 90 degrees apart keep their own.
        const bool joinsBeside = Angle(own, beside) <= settings.rowCrease;
        const bool joinsAbove = Angle(own, above) <= settings.columnCrease;
        const Vector3 normal = (own + (joinsBeside ? beside : Vector3{}) + (joinsAbove ? above : Vector3{}) +
                                (joinsBeside && joinsAbove ? faceNormal(nextRow, nextColumn) : Vector3{}))
                                   .Normalized();

        // A closed grid has separate lists for its first and last column, so the seam can hold
        // both u = 0 and u = 1 at one place.
        std::vector<std::uint32_t>& shared = vertices[(row + up) * (across + 1) + column + right];
        for (std::uint32_t index : shared)
            if (Dot(mesh.normals[index], normal) > 0.9999f)
                return index;
        return shared.emplace_back(
            mesh.AddVertex(at(row + up, column + right), normal, {us[column + right], vs[row + up]}));
    }

    void addUnlessFlat(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        const std::vector<Vector3>& p = mesh.positions;
        if (Cross(p[b] - p[a], p[c] - p[a]).Length() > 1e-9f)
            mesh.AddTriangle(a, b, c);
    }

    std::span<const Vector3> points;
    LoftSettings settings;
    int rowLength;
    int rowCount;
    /// The number of quads in each direction.
    int across;
    // Members are initialised in the order of declaration, so rowCount must stay above along, and
    // across and along above vertices.
    int along;
    std::vector<std::vector<std::uint32_t>> vertices;
    std::vector<Vector3> faceNormals;
    std::vector<float> us;
    std::vector<float> vs;
    MeshData mesh;
};

} // namespace

MeshData Loft(std::span<const Vector3> points, int rowLength, const LoftSettings& settings)
{
    // The first test also keeps a row length of 0 from reaching the division.
    if (rowLength < 2 || std::ssize(points) / rowLength < 2)
        return {};
    return Skin(points, rowLength, settings).Build();
}

} // namespace engine::shapes
