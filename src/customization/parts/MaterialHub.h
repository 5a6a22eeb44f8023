#pragma once

#include "engine/core/MessageHub.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// A shared material, and the ride's own copy that took its place.
struct MaterialSubstitution {
    std::shared_ptr<engine::Material> Original;
    std::shared_ptr<engine::Material> Substitute;
};

namespace MaterialMessage {

struct Substituted {
    MaterialSubstitution substitution;
};

/// A substitute got another texture.
struct SubstituteChanged {
    std::shared_ptr<engine::Material> material;
};

} // namespace MaterialMessage

/// Sits on a ride's root, and carries the news of its texturable parts' materials to those who follow them.
class MaterialHub : public engine::Component {
public:
    engine::MessageHub& Hub() { return _hub; }

private:
    engine::MessageHub _hub;
};
