/*
 * Adds ExtrudedText and WorldText to the given registry in one call.
 */
#include "engine/lettering/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/lettering/ExtrudedText.h"
#include "engine/lettering/WorldText.h"

namespace engine {

void RegisterLetteringClasses(ClassRegistry& classes)
{
    classes.Add<ExtrudedText, WorldText>();
}

} // namespace engine
