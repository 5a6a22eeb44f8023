#include "visitors/Register.h"

#include "engine/content/ClassRegistry.h"
#include "visitors/seats/RideSeatingsRegister.h"

void RegisterVisitorClasses(engine::ClassRegistry& classes)
{
    classes.Add<RideSeat, RideSeatingsRegister>();
}
