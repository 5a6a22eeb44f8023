/*
 * Builds meshes from flat outlines: Fill cuts the enclosed area into triangles, and Extrude gives
 * it depth, with walls lofted along each outline and two filled faces. Tessellation passes the
 * outlines to the GLU library and collects vertex indices through its callbacks. Both functions
 * finish by laying texture coordinates across x and y, so the positions must be complete by then.
 */
#include "engine/geometry/Outlines.h"

#include <epoxy/gl.h>
// After the loader's header, which stands in for the system's.
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>

namespace engine::shapes {

namespace {

/// Feeds outlines to the tessellator, which needs no GL context, and gathers its triangles.
class Tessellation {
public:
    MeshData Run(std::span<const Outline> outlines)
    {
        const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
        GLUtesselator* tessellator = owner.get();
        gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&onVertex));
        gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&onCrossing));
        // With a listener for edge flags it gives single triangles, not fans and strips.
        gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(&onEdgeFlag));
        gluTessNormal(tessellator, 0, 0, -1);
        gluTessBeginPolygon(tessellator, this);
        for (const Outline& outline : outlines) {
            gluTessBeginContour(tessellator);
            for (Vector2 point : outline) {
                Corner& corner = addCorner(point);
                gluTessVertex(tessellator, corner.coordinates.data(), &corner);
            }
            gluTessEndContour(tessellator);
        }
        gluTessEndPolygon(tessellator);

        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
            mesh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
        return std::move(mesh);
    }

private:
    struct Corner {
        std::array<GLdouble, 3> coordinates;
        std::uint32_t index;
    };

    Corner& addCorner(Vector2 p)
    {
        // A deque leaves earlier corners in place as it grows; a vector could move them while the
        // library still points at them.
        return corners.emplace_back(Corner{{p.x, p.y, 0}, mesh.AddVertex({p.x, p.y, 0}, Vector3::Back)});
    }

    static void onVertex(void* corner, void* self)
    {
        static_cast<Tessellation*>(self)->triangles.push_back(static_cast<Corner*>(corner)->index);
    }

    // Called where edges cross or points merge. The neighbours and weights go unused, since a
    // corner carries only its position; texture coordinates are worked out later.
    static void onCrossing(GLdouble* at, void**, GLfloat*, void** corner, void* self)
    {
        *corner = &static_cast<Tessellation*>(self)->addCorner({static_cast<float>(at[0]), static_cast<float>(at[1])});
    }

    static void onEdgeFlag(GLboolean) {}

    /// The tessellator holds pointers to these.
    std::deque<Corner> corners;
    std::vector<std::uint32_t> triangles;
    MeshData mesh;
};

void stretchUvsOverFront(MeshData& mesh)
{
    const Bounds bounds = mesh.ComputeBounds();
    std::ranges::transform(mesh.positions, mesh.uvs.begin(), [&](Vector3 p) {
        return Vector2{InverseLerp(bounds.min.x, bounds.max.x, p.x), InverseLerp(bounds.min.y, bounds.max.y, p.y)};
    });
}

/// Turns each outline so that the filled area lies to its left.
std::vector<Outline> oriented(std::span<const Outline> outlines)
{
    std::vector<Outline> result;
    for (const Outline& outline : outlines) {
        if (outline.size() < 3)
            continue;
        // Nesting decides what is filled: in a letter O, the outer ring has 0 around it and needs
        // a positive area, the inner has 1 and needs a negative one. One point stands for the
        // whole outline, so outlines must not cross.
        const auto around = std::ranges::count_if(
            outlines, [&](const Outline& other) { return &other != &outline && Encloses(other, outline.front()); });
        result.push_back(outline);
        if ((SignedArea(outline) > 0) != (around % 2 == 0))
            std::ranges::reverse(result.back());
    }
    return result;
}

} // namespace

// The tessellator keeps its default odd winding rule, so an outline inside another cuts a hole and
// a third inside that fills again, whichever way each one turns.
MeshData Fill(std::span<const Outline> outlines)
{
    MeshData mesh = Tessellation().Run(outlines);
    stretchUvsOverFront(mesh);
    return mesh;
}

MeshData Extrude(std::span<const Outline> outlines, float depth, float bevel)
{
    const float half = depth / 2;
    // Each bevel takes at most half the depth. With depth 2 and bevel 0.25 the rows lie at z = 1,
    // 0.75, -0.75 and -1; without a bevel, just at 1 and -1.
    bevel = Clamp(bevel, 0, half);
    MeshData mesh;
    std::vector<Outline> faces;
    for (const Outline& outline : oriented(outlines)) {
        // The reference is good only until the next emplace_back.
        const Outline& face = faces.emplace_back(Inset(outline, bevel));
        std::vector<Vector3> wall;
        const auto addRow = [&](const Outline& row, float z) {
            for (Vector2 p : row)
                wall.push_back({p.x, p.y, z});
        };
        addRow(face, half);
        if (bevel > 0) {
            addRow(outline, half - bevel);
            addRow(outline, bevel - half);
        }
        addRow(face, -half);
        // Inset must return as many points as it was given, as this one row length serves all
        // rows.
        mesh.Append(Loft(wall, static_cast<int>(outline.size()), {.closedRows = true, .columnCrease = 0}));
    }
    const MeshData face = Fill(faces);
    mesh.Append(face, Matrix4::Compose({0, 0, -half}, {}));
    mesh.Append(face, Matrix4::Compose({0, 0, half}, {}, {1, 1, -1}));
    // The faces brought coordinates fitted to their own, possibly inset, bounds; this refits them
    // to the whole body.
    stretchUvsOverFront(mesh);
    return mesh;
}

} // namespace engine::shapes
