#pragma once

#include "engine/navigation/NavShape.h"

namespace engine {

/// The room that an obstacle takes: an upright box, grown sideways by `radius`. A round one has no width or depth.
struct NavPost {
    struct Exit {
        Vector3 direction;  ///< Level and of unit length, away from the post.
        float distance = 0; ///< From its side; negative inside.
    };

    Vector3 center;
    Vector3 forward = Vector3::Forward; ///< Level and of unit length.
    Vector3 halfSize;
    float radius = 0;
    bool inMesh = false; ///< The mesh has been told of it, so paths lead round it.

    Exit WayOut(Vector3 point) const;
    /// The post with a margin all round.
    NavShape Shape(float margin) const;
    /// About how far its sides are from those of another, at most.
    float Difference(const NavPost& other) const;
};

} // namespace engine
