/*
 * Lists the probe's settings that content may give, all optional and with their defaults in the
 * class.
 */
#include "engine/render/ReflectionProbe.h"

namespace engine {

void ReflectionProbe::Describe(Fields<ReflectionProbe>& fields)
{
    fields.Optional("size", &ReflectionProbe::size);
    fields.Optional("resolution", &ReflectionProbe::resolution);
    fields.Optional("shadowDistance", &ReflectionProbe::shadowDistance);
    fields.Optional("farPlane", &ReflectionProbe::farPlane);
    fields.Optional("cullingMask", &ReflectionProbe::cullingMask);
}

} // namespace engine
