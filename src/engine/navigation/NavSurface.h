#pragma once

#include "engine/navigation/NavTypes.h"
#include "engine/navigation/TileBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;

/// Adds a floor or a wall to the navigation mesh while it is enabled: a box, a cylinder or the triangles of a mesh.
/// It takes its place when it is enabled, and does not follow its object after that.
///
/// An upright box or cylinder is solid. So is a mesh that is not walkable, from its roofs down to its lowest point.
class NavSurface : public Component {
public:
    static void Describe(Fields<NavSurface>& fields);

    Status Validate() const override { return CheckNavArea(area); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// What it adds where its object stands now; none for a surface out of bounds.
    std::optional<NavSource> placed() const;

    NavForm shape = NavForm::Box;
    std::shared_ptr<const Mesh> mesh; ///< In place of the shape.
    /// These place the shape or mesh in the object's own space. A cylinder's size is its diameter and height.
    Vector3 center;
    Quaternion rotation;
    Vector3 size = Vector3::One;
    bool walkable = true; ///< Off for walls, booths and railings.
    int area = 0;

    std::optional<int> source;
};

} // namespace engine
