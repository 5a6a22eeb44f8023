/*
 * Describes a light's fields and gives the space it reaches as a cone, the form in which LightGrid
 * sorts lights into cells.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Describe(Fields<Light>& fields)
{
    fields.Optional("type", &Light::type);
    fields.Optional("color", &Light::color);
    fields.Optional("intensity", &Light::intensity);
    fields.Optional("range", &Light::range);
    fields.Optional("spotAngle", &Light::spotAngle);
    fields.Optional("cookie", &Light::cookie);
    fields.Optional("beam", &Light::beam);
    fields.Optional("shadows", &Light::shadows);
    fields.Optional("shadowStrength", &Light::shadowStrength);
    fields.Optional("renderMode", &Light::renderMode);
}

LightVolume Light::Volume() const
{
    // Half the angle, measured from the axis: 40 degrees give 20, and 200 are first cut to 170 and
    // give 85. Other types get 180, which takes in every direction.
    return {GetTransform().Position(), Direction(), range,
            type == LightType::Spot ? Clamp(spotAngle, 1, 170) / 2 : 180};
}

} // namespace engine
