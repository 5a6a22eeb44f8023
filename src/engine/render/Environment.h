#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// The air and the sky around all scenes. `Use<Environment>()`.
struct Environment {
    static void Describe(Fields<Environment>& fields);

    /// Its colours and its "_Blend" give the sky, the haze and most of the ambient light. None means a fair day.
    std::shared_ptr<Material> sky;
    /// A flat light that is added to the sky's.
    Color ambientColor{0.25f, 0.25f, 0.25f};
    /// Metres at which things have half faded into the horizon's colour; 0 for no haze.
    float hazeDistance = 450;
};

/// Makes its own fields the world's Environment whenever it is enabled.
class Atmosphere : public Component, public Environment {
public:
    static void Describe(Fields<Atmosphere>& fields);

protected:
    void OnEnable() override;
};

} // namespace engine
