#include "app/Register.h"

#include "foundation/Register.h"
#include "ride/Register.h"
#include "world/Register.h"

void RegisterAllClasses(engine::ClassRegistry& classes)
{
    engine::RegisterEngineClasses(classes);
    RegisterFoundationClasses(classes);
    RegisterRideClasses(classes);
    RegisterWorldClasses(classes);
}
