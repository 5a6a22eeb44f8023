/*
 * Describes the sky and the air, and lets a component in a scene replace those of the whole world.
 */
#include "engine/render/Environment.h"

namespace engine {

void Environment::Describe(Fields<Environment>& fields)
{
    fields.Optional("sky", &Environment::sky);
    fields.Optional("ambientColor", &Environment::ambientColor);
    fields.Optional("hazeDistance", &Environment::hazeDistance);
}

void Atmosphere::Describe(Fields<Atmosphere>& fields)
{
    fields.Inherit<Environment>();
}

void Atmosphere::OnEnable()
{
    // Copies the fields, so a later change to this component shows only once it is enabled again.
    // Of several, the one enabled last counts.
    Use<Environment>() = *this;
}

} // namespace engine
