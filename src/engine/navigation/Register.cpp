/*
 * Adds the three navigation classes to the registry it is handed, in a single call.
 */
#include "engine/navigation/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

namespace engine {

void RegisterNavigationClasses(ClassRegistry& classes)
{
    classes.Add<NavAgent, NavObstacle, NavSurface>();
}

} // namespace engine
