#pragma once

#include "engine/render/LightGrid.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Sun, Spot, Point };
enum class LightShadows { None, Hard, Soft };

/// Simple is the cheap lighting: without highlights or a shadow map.
enum class LightRenderMode { Full, Simple };

/// Shines along its object's forward axis. Of several suns the brightest counts.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    bool IsShining() const { return IsActiveAndEnabled() && intensity > 0 && range > 0; }
    Vector3 Direction() const { return GetTransform().Forward(); }
    /// Of a spot or point light.
    LightVolume Volume() const;

    LightType type = LightType::Point;
    Color color = Color::White;
    /// 1 is full sunlight. A lamp has that close by, about 0.3 of it at half its range, and nothing at its range.
    float intensity = 1;
    /// Metres.
    float range = 10;
    /// Degrees across the whole cone, 1 to 170.
    float spotAngle = 40;
    /// A spot's pattern: light passes where it is bright and opaque. It turns with the object.
    std::shared_ptr<Texture> cookie;
    /// How strongly a spot's beam shows in the air, to cameras with a VolumetricLightEffect; 1 is usual.
    float beam = 0;
    /// For the sun and the four most prominent spots. Each shadowed light draws its surroundings once more.
    LightShadows shadows = LightShadows::None;
    /// 0 to 1, for the sun.
    float shadowStrength = 1;
    LightRenderMode renderMode = LightRenderMode::Full;
};

} // namespace engine
