/*
 * Adds the component and the asset of this folder to the given class registry.
 */
#include "effects/shows/Register.h"

#include "effects/shows/EffectPieceColorList.h"
#include "effects/shows/EffectSpecification.h"
#include "engine/content/ClassRegistry.h"

void RegisterShowClasses(engine::ClassRegistry& classes)
{
    classes.Add<EffectSpecification, EffectPieceColorList>();
}
