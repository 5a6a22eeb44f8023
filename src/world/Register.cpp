#include "world/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/environment/RandomTransformTranslation.h"

void RegisterWorldClasses(engine::ClassRegistry& classes)
{
    classes.Add<RandomTransformTranslation>();
}
