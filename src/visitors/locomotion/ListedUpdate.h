#pragma once

#include "foundation/core/UpdateManager.h"

/// Base of a component that is on the UpdateManager's list while it is enabled. Overrides call these steps too.
class ListedUpdate : public engine::Component, public IUpdateLoop {
protected:
    void OnEnable() override { UpdateManager::Instance().AddUpdate(*this); }

    void OnDisable() override
    {
        if (UpdateManager* manager = UpdateManager::Existing())
            manager->RemoveUpdate(*this);
    }
};
