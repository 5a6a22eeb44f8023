#include "app/Register.h"

void RegisterAllClasses(engine::ClassRegistry& classes)
{
    engine::RegisterEngineClasses(classes);
}
