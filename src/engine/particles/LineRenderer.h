#pragma once

#include "engine/render/DynamicRenderer.h"

namespace engine {

/// A ribbon through points that turns its flat side to the camera. Width and colour run evenly from the first point
/// to the last; so does the texture's u.
class LineRenderer : public DynamicRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    Bounds WorldBounds() const override;

    /// In the object's space.
    std::vector<Vector3> points;
    /// In metres, whatever the object's scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White;
    Color endColor = Color::White;

protected:
    void buildGeometry(const View& view, DynamicGeometry& geometry) override;
};

} // namespace engine
