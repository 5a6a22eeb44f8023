#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A picture of the surroundings, taken from its object's position, for the metal around it to mirror. Elsewhere
/// metal mirrors the sky. The first picture is taken when the probe is first in a drawn frame.
class ReflectionProbe : public Component {
public:
    static void Describe(Fields<ReflectionProbe>& fields);

    /// Asks for a new picture. It is taken over the next six drawn frames, one side in each.
    void Render() { ++requests; }
    /// How often that was asked for.
    int Requests() const { return requests; }
    /// Renderers whose centre lies in here use it.
    Bounds Area() const { return Bounds::Around(GetTransform().Position(), size); }

    /// Metres along the world's axes.
    Vector3 size{30, 30, 30};
    /// Texels along each side, 8 to 512.
    int resolution = 64;
    /// Metres; 0 leaves the sun's shadows out of its picture.
    float shadowDistance = 0;
    float farPlane = 120;
    LayerMask cullingMask;

private:
    int requests = 0;
};

} // namespace engine
