#pragma once

#include "engine/render/DynamicRenderer.h"

/// Shows how its object is turned: its right, up and forward axes as lines of 2 m in red, green and blue, and the
/// world's right and up as darker ones of 1 m.
class DrawSampleVecs : public engine::DynamicRenderer {
public:
    engine::Bounds WorldBounds() const override;

protected:
    void OnWake() override;
    void buildGeometry(const engine::View& view, engine::DynamicGeometry& geometry) override;
};
