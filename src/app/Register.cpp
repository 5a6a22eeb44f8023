/*
 * Fills one registry for the whole program, the engine's classes first and then the game's, with
 * one call for each module. A new class belongs in its module's own list; only a new module needs
 * a line here.
 */
#include "app/Register.h"

#include "audio/Register.h"
#include "customization/Register.h"
#include "effects/Register.h"
#include "flow/Register.h"
#include "foundation/Register.h"
#include "interface/Register.h"
#include "ride/Register.h"
#include "visitors/Register.h"
#include "world/Register.h"

void RegisterAllClasses(engine::ClassRegistry& classes)
{
    engine::RegisterEngineClasses(classes);
    RegisterFoundationClasses(classes);
    RegisterRideClasses(classes);
    RegisterVisitorClasses(classes);
    RegisterWorldClasses(classes);
    RegisterEffectClasses(classes);
    RegisterCustomizationClasses(classes);
    RegisterSoundClasses(classes);
    RegisterInterfaceClasses(classes);
    RegisterFlowClasses(classes);
}
