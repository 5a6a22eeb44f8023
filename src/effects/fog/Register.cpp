/*
 * Makes the fog machine, its effecters and the fog colour classes known to the class registry in
 * one call.
 */
#include "effects/fog/Register.h"

#include "effects/fog/ColorMixer.h"
#include "effects/fog/FogColorFinder.h"
#include "effects/fog/FogEffecters.h"
#include "effects/fog/FogMachine.h"
#include "engine/content/ClassRegistry.h"

void RegisterFogClasses(engine::ClassRegistry& classes)
{
    classes.Add<FogMachine, CircularFogEffecter, SwingEffecter, FogColorFinder, BasicColorMixer>();
}
