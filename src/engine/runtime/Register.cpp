#include "engine/runtime/Register.h"

namespace engine {

void RegisterEngineClasses([[maybe_unused]] ClassRegistry& classes)
{
    // From the lowest folder up.
}

} // namespace engine
