#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Renderer;
struct View;

/// Shows one of several sets of renderers, by how large the object is in the picture. Renderers in no level, and all
/// of them while the group is disabled, are always shown.
class LodGroup : public Component {
public:
    struct Level {
        static void Describe(Fields<Level>& fields);

        /// The level serves down to this share of the picture's height; below the last level's nothing is drawn.
        float screenHeight = 0;
        Refs<Renderer> renderers;
    };

    static void Describe(Fields<LodGroup>& fields);

    /// Finest first.
    const std::vector<Level>& Levels() const { return levels; }
    void SetLevels(std::vector<Level> newLevels);
    /// The number of levels when the object is too small to draw.
    int LevelFor(const View& view) const;
    /// The level whose renderers throw the object's shadow: coarser than `LevelFor` from nearer, as a shadow shows
    /// less of the shape, but never one without a shadow caster while the object is drawn.
    int ShadowLevelFor(const View& view) const;

    Status Validate() const override;

protected:
    void OnWake() override;

private:
    void claimRenderers();
    int levelFor(const View& view, float bias) const;
    bool castsAt(int level) const;

    std::vector<Level> levels;
    /// Metres across. With 0 it is measured from the renderers.
    float size = 0;
    float measuredSize = 0;
    Vector3 localCenter;
};

} // namespace engine
