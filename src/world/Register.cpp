#include "world/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/environment/RandomTransformTranslation.h"
#include "world/flow/Register.h"

void RegisterWorldClasses(engine::ClassRegistry& classes)
{
    RegisterFlowClasses(classes);
    classes.Add<RandomTransformTranslation>();
}
