#pragma once

#include "engine/navigation/NavPost.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class TiledMesh;

/// Keeps agents out of an upright cylinder or box while it is enabled.
///
/// At rest it blocks the polygons under it, so that paths, rays and samples keep off; the floor stays, and whoever
/// stands there walks out. While it moves, agents only steer round it and are shoved aside. The measures are in the
/// object's own space and may change at any time.
class NavObstacle : public Component {
public:
    static void Describe(Fields<NavObstacle>& fields);

    NavForm shape = NavForm::Cylinder;
    Vector3 center;
    float radius = 0.5f;         ///< Of a cylinder.
    float height = 2;            ///< Of a cylinder.
    Vector3 size = Vector3::One; ///< Of a box.
    /// Off, it never blocks polygons. That spares the mesh when it changes all the time.
    bool blocksPaths = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    NavPost measure() const;
    /// Brings the mesh up to date, once a frame, and tells where it stands.
    NavPost follow(TiledMesh& mesh);
    void lift(TiledMesh& mesh);

    NavPost resting; ///< Where it last came to be.
    float secondsAtRest = 0;
    std::optional<int> source; ///< While it blocks polygons.
};

} // namespace engine
