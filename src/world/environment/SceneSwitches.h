#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Makes a material the sky at the start, and removes itself.
class SetSkyboxGlobally : public engine::Component {
public:
    static void Describe(engine::Fields<SetSkyboxGlobally>& fields);

protected:
    void OnStart() override;

private:
    std::shared_ptr<engine::Material> skyboxMaterial;
};

/// Confines the pointer to the window as it wakes.
class KeepMouseInWindow : public engine::Component {
protected:
    void OnWake() override;
};

/// Has shadows reach at least so far while it is enabled, and then puts back the distance that it found.
class RequiresMinimumShadowDistanceWhenActive : public engine::Component {
public:
    static void Describe(engine::Fields<RequiresMinimumShadowDistanceWhenActive>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Metres.
    float requiredMinShadowDistance = 35;

    float lastShadowDistance = 0;
};
