/*
 * Adds the streaming components to a class registry; SectorLoader, a base for others, is not among
 * them.
 */
#include "engine/streaming/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/streaming/Loaders.h"

namespace engine {

void RegisterStreamingClasses(ClassRegistry& classes)
{
    classes.Add<Sector, StreamingChunk, StreamingMember, RegionLoader, GroupLoader>();
}

} // namespace engine
