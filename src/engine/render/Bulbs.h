#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Light bulbs of one material, drawn as round sprites: glass in the material's colour that glows with its emission.
/// All bulbs in view take a single draw, and each costs about as much as one triangle. They light nothing.
class Bulbs : public Renderer {
public:
    static void Describe(Fields<Bulbs>& fields);

    /// Their centres, in the object's space.
    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> newPoints);

    Bounds WorldBounds() const override;
    void Enqueue(DrawQueue& queue, const Bounds& worldBounds) override;

    /// Metres, whatever the object's scale.
    float radius = 0.05f;

private:
    /// The box around the centres; the bulbs reach the radius beyond it.
    const Bounds* PoseBounds() const override;
    float PoseMargin() const override { return radius; }

    std::vector<Vector3> points;
    mutable Bounds localBounds;
};

} // namespace engine
