/*
 * Subscribes on waking to the platform's low-memory event and releases unused assets each time.
 */
#include "foundation/core/FightLowMemory.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Assets.h"

void FightLowMemory::OnWake()
{
    engine::Use<engine::Platform>().OnLowMemory.Subscribe(this, [] { engine::Use<engine::Assets>().ReleaseUnused(); });
}
