#include "engine/physics/Ode.h"

#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

void logMessage(int, const char* format, va_list arguments)
{
    std::array<char, 256> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    Log::Warning("physics: {}", text.data());
}

struct Library {
    Library()
    {
        dInitODE2(0);
        dAllocateODEDataForThread(dAllocateMaskAll);
        dSetMessageHandler(logMessage);
    }
    ~Library() { dCloseODE(); }
};

} // namespace

void StartOde()
{
    static const Library library;
}

OdeWorld MakeOdeWorld(Vector3 gravity)
{
    StartOde();
    OdeWorld world(dWorldCreate());
    dWorldSetGravity(world.get(), gravity.x, gravity.y, gravity.z);
    dWorldSetERP(world.get(), ErrorReduction);
    dWorldSetCFM(world.get(), RigidSoftness);
    // A body that rests a little inside the ground keeps its contact, and one that starts deep inside rises gently.
    dWorldSetContactSurfaceLayer(world.get(), 0.002);
    dWorldSetContactMaxCorrectingVel(world.get(), 1);
    return world;
}

} // namespace engine
