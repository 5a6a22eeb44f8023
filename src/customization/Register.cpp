#include "customization/Register.h"

#include "customization/parts/AppearanceChangeHub.h"
#include "engine/content/ClassRegistry.h"

void RegisterCustomizationClasses(engine::ClassRegistry& classes)
{
    classes.Add<AppearanceChangeHub>();
}
