/*
 * Replaces a mesh's data, from content or from code, and renews the bounds and revision with it.
 */
#include "engine/geometry/Mesh.h"

#include "engine/geometry/ShapeReader.h"

namespace engine {

void Mesh::FromContent(const Value& value, Reader& reader)
{
    SetData(ReadShapes(value, reader));
}

void Mesh::SetData(MeshData newData)
{
    data = std::move(newData);
    bounds = data.ComputeBounds();
    ++revision;
}

} // namespace engine
