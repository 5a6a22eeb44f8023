#pragma once

#include "foundation/core/SingletonComponent.h"

/// Releases the assets that nothing refers to whenever the system runs short of memory.
class FightLowMemory : public SingletonComponent<FightLowMemory> {
protected:
    void OnWake() override;
};
