#include "app/Register.h"

#include "foundation/Register.h"

void RegisterAllClasses(engine::ClassRegistry& classes)
{
    engine::RegisterEngineClasses(classes);
    RegisterFoundationClasses(classes);
}
