/*
 * Reads the device's kind from content, where type is required.
 */
#include "effects/shows/EffectSpecification.h"

#include "engine/content/Fields.h"

void EffectSpecification::Describe(engine::Fields<EffectSpecification>& fields)
{
    fields.Required("type", &EffectSpecification::type);
}
