/*
 * Reads a table of nested shapes into one mesh. ReadShapes starts readNode on the outermost table,
 * and readNode calls itself for the items inside, handing down a Placement that gathers matrix,
 * colour, slot and depth. For a table that names a shape, generate picks the generator and
 * addShape merges the result. ShapeFields passes on the fields and remembers their keys, so
 * unknown ones can be reported only after everything has been read.
 */
#include "engine/geometry/ShapeReader.h"

#include "engine/content/Fields.h"
#include "engine/geometry/Generators.h"

#include <algorithm>

namespace engine {

namespace {

using shapes::Outline;

// Bounds how many vertices a single count in content can ask for.
constexpr int MostSides = 1024;
// The outermost table has depth 0, so 64 levels below it are read and the next one fails. This
// ends the recursion for a table that contains itself.
constexpr int DeepestGroup = 64;

/// Hands out one table's fields, and in the end reports those that nobody asked for.
class ShapeFields {
public:
    ShapeFields(const Value& table, Reader& reader) : table(table), reader(reader) {}

    // The key counts as known even if the table lacks it. The fallback doubles as the variable
    // that the reader fills.
    template <class T>
    T Get(std::string_view key, T fallback)
    {
        known.push_back(key);
        reader.Optional(table, key, fallback);
        return fallback;
    }

    // Reports a missing field but still returns an empty value, so generators must cope with zero
    // sizes and empty lists.
    template <class T>
    T Need(std::string_view key)
    {
        if (table[key].IsNil())
            reader.Missing(key);
        return Get(key, T{});
    }

    int Count(std::string_view key, int fallback, int least)
    {
        const int count = Get(key, fallback);
        Check(count >= least && count <= MostSides, key, "out of range");
        // Clamps after reporting, so the generator still gets a usable number: 2 sides where 3 are
        // needed become 3.
        return std::clamp(count, least, MostSides);
    }

    void Check(bool holds, std::string_view key, std::string_view complaint)
    {
        if (holds)
            return;
        const Reader::Step step(reader, key);
        // The complaint is an argument and not the format, so braces in it would stay as they are.
        reader.Fail("{}", complaint);
    }

    void ReportUnknown()
    {
        for (const Table::Entry& entry : table.AsTable()->entries)
            Check(std::ranges::find(known, entry.key) != known.end(), entry.key, "unknown field");
    }

private:
    const Value& table;
    Reader& reader;
    // Holds views, so keys must outlive this object; callers pass literals. "name" is accepted on
    // every shape without being asked for.
    std::vector<std::string_view> known{"name"};
};

// Holes and outline can share one list, because Fill tells them apart by how they enclose each
// other.
std::vector<Outline> outlinesOf(ShapeFields& fields)
{
    auto outlines = fields.Get("holes", std::vector<Outline>{});
    outlines.push_back(fields.Need<Outline>("outline"));
    return outlines;
}

// Does not ask for a crease, so a sweep in content keeps the default one and a "crease" field is
// reported as unknown.
shapes::SweepSettings sweepSettingsOf(ShapeFields& fields)
{
    return {.closed = fields.Get("closed", false),
            .capped = fields.Get("capped", true),
            .endScale = fields.Get("endScale", 1.0f),
            .up = fields.Get("up", Vector3::Up)};
}

// The radius is read first because it is also the fallback for the top, which makes a plain
// cylinder the default.
MeshData readCylinder(ShapeFields& fields)
{
    const auto radius = fields.Need<float>("radius");
    return shapes::Cylinder(radius, fields.Get("topRadius", radius), fields.Need<float>("height"),
                            fields.Count("sides", 16, 3));
}

MeshData readLathe(ShapeFields& fields)
{
    // The profile is a temporary that Lathe only views; it lives until the call has returned its
    // mesh.
    return shapes::Lathe(fields.Need<Outline>("profile"), {.sides = fields.Count("sides", 24, 1),
                                                           .from = fields.Get("from", 0.0f),
                                                           .to = fields.Get("to", 360.0f),
                                                           .crease = fields.Get("crease", shapes::DefaultCrease),
                                                           .faceted = fields.Get("faceted", false)});
}

MeshData readLoft(ShapeFields& fields)
{
    const auto rows = fields.Need<std::vector<std::vector<Vector3>>>("rows");
    std::vector<Vector3> points;
    for (const std::vector<Vector3>& row : rows) {
        // Loft takes the length of the first row for all of them, so a row of another length would
        // shift every point after it.
        fields.Check(row.size() == rows.front().size(), "rows", "they differ in length");
        points.insert(points.end(), row.begin(), row.end());
    }
    const float crease = fields.Get("crease", shapes::DefaultCrease);
    // An empty list has no front; a row length of 0 makes Loft return an empty mesh.
    return shapes::Loft(points, rows.empty() ? 0 : static_cast<int>(rows.front().size()),
                        {.closedRows = fields.Get("closed", false), .rowCrease = crease, .columnCrease = crease});
}

MeshData readTruss(ShapeFields& fields)
{
    const auto size = fields.Need<Vector2>("size");
    return shapes::Truss({.length = fields.Need<float>("length"),
                          .bottomSize = size,
                          .topSize = fields.Get("topSize", size),
                          .bays = fields.Count("bays", 4, 1),
                          .chordRadius = fields.Get("chordRadius", 0.04f),
                          .braceRadius = fields.Get("braceRadius", 0.02f)});
}

// Gives nothing only for an unknown kind. A known shape with bad fields still gives a mesh,
// perhaps an empty one, and its complaints go through the fields.
std::optional<MeshData> generate(std::string_view kind, ShapeFields& f)
{
    using Path = std::vector<Vector3>;
    if (kind == "Box")
        return shapes::Box(f.Need<Vector3>("size"), f.Get("bevel", 0.0f));
    if (kind == "Plane")
        return shapes::Plane(f.Need<Vector2>("size"));
    if (kind == "Disc")
        return shapes::Disc(f.Need<float>("radius"), f.Count("sides", 24, 3));
    if (kind == "Cylinder")
        return readCylinder(f);
    if (kind == "Sphere")
        return shapes::Sphere(f.Need<float>("radius"), f.Count("sides", 16, 3));
    if (kind == "Torus")
        return shapes::Torus(f.Need<float>("radius"), f.Need<float>("tubeRadius"), f.Count("sides", 24, 3),
                             f.Count("tubeSides", 8, 3));
    if (kind == "Lathe")
        return readLathe(f);
    if (kind == "Loft")
        return readLoft(f);
    if (kind == "Fill")
        return shapes::Fill(outlinesOf(f));
    if (kind == "Extrude")
        return shapes::Extrude(outlinesOf(f), f.Need<float>("depth"), f.Get("bevel", 0.0f));
    if (kind == "Sweep")
        return shapes::Sweep(f.Need<Outline>("section"), f.Need<Path>("path"), sweepSettingsOf(f));
    if (kind == "Tube")
        return shapes::Tube(f.Need<Path>("path"), f.Need<float>("radius"), f.Count("sides", 8, 3), sweepSettingsOf(f));
    if (kind == "Truss")
        return readTruss(f);
    return std::nullopt;
}

/// What a shape takes over from the groups around it.
struct Placement {
    Matrix4 matrix;
    Color color = Color::White;
    std::string slot;
    // Grows by one with each table on the way in.
    int depth = 0;
};

void addShape(MeshData& mesh, MeshData shape, const Placement& placement, ShapeFields& fields)
{
    const Vector2 from = fields.Get("uvFrom", Vector2{0, 0}), to = fields.Get("uvTo", Vector2{1, 1});
    // Fits the shape's 0 to 1 into the given range: from 0.5 to 1, a u of 0.5 becomes 0.75. A
    // range that runs backwards mirrors the picture.
    for (Vector2& uv : shape.uvs)
        uv = from + Scale(uv, to - from);
    shape.Tint(placement.color);
    // Must come before Append, which merges by slot name.
    shape.SetSlot(placement.slot);
    mesh.Append(shape, placement.matrix);
}

void readNode(MeshData& mesh, const Value& value, Reader& reader, const Placement& outer)
{
    if (!value.AsTable())
        return reader.Expected("a shape or a list of shapes", value);
    if (outer.depth > DeepestGroup)
        return reader.Fail("a list of shapes holds itself");
    ShapeFields fields(value, reader);
    // The item's own matrix applies first and the group's after it: an item at x = 1 in an
    // unturned, unscaled group at x = 2 ends up at x = 3. Colours multiply, while a slot replaces
    // the outer one.
    const Placement placement{outer.matrix * Matrix4::Compose(fields.Get("position", Vector3::Zero),
                                                              fields.Get("rotation", Quaternion::Identity),
                                                              fields.Get("scale", Vector3::One)),
                              outer.color * fields.Get("color", Color::White), fields.Get("slot", outer.slot),
                              outer.depth + 1};

    const std::string_view kind = value.ClassName();
    // A table without a class, or a nested Mesh, is only a group and adds no triangles of its own.
    if (!kind.empty() && kind != "Mesh") {
        std::optional<MeshData> shape = generate(kind, fields);
        if (!shape)
            return reader.Fail("unknown shape {}", kind);
        // Charges the reader by size: a box without bevel has 12 triangles and costs 16.
        reader.AddWork(10 + static_cast<int>(shape->TriangleCount() / 2));
        addShape(mesh, std::move(*shape), placement, fields);
    }
    // Comes after generate and addShape, since fields they have not yet asked for would count as
    // unknown.
    fields.ReportUnknown();

    const std::vector<Value>& items = value.AsTable()->items;
    // A shape can hold items too, which are placed relative to it. The loop ends once the reader's
    // status is no longer good.
    for (std::size_t i = 0; i < items.size() && reader.GetStatus(); ++i) {
        const Reader::Step step(reader, i);
        readNode(mesh, items[i], reader, placement);
    }
}

} // namespace

MeshData ReadShapes(const Value& value, Reader& reader)
{
    MeshData mesh;
    // The outermost table starts from the default placement: white, no slot name and depth 0.
    readNode(mesh, value, reader, {});
    return mesh;
}

} // namespace engine
