#pragma once

#include "foundation/core/SingletonComponent.h"

#include <functional>
#include <unordered_map>

/// Marks an instance that a pool made.
class PoolObjectReference : public engine::Component {
public:
    engine::Ref<engine::Transform> Template;
};

/// Base of a component that resets itself when the instance that it is part of goes back into the pool.
class IObjectAddedToPool : public engine::Component {
public:
    virtual void onAddedObjectToPool() = 0;
};

/// Keeps returned copies of templates switched off, and hands them out again in place of new ones.
class InstancePool : public engine::Component {
public:
    using InstanceCallback = std::function<void(engine::Transform&)>;

    /// The copy that was returned last, or a new one. `beforeActivate` sees it while it is switched off.
    engine::Transform& RequestInstance(engine::Transform& original, const InstanceCallback& beforeActivate = {},
                                       bool autoActivate = true);

    /// Switches the instance off and, after `onReturned`, stacks it at its template's pose, without a parent. One that
    /// has a parent is stacked by the next frame, since the parent may be in the middle of a change of its own.
    /// An object that no pool made is destroyed.
    void ReturnInstance(engine::Transform& instance, InstanceCallback onReturned = {});

    /// Destroys the pooled copies of a template.
    void ClearType(const engine::Transform& original);

    /// An instance was stacked. Returning it a second time does not raise this again.
    engine::Event<engine::Transform&> DidReturnInstance;

private:
    void pushBack(engine::Ref<engine::Transform> instance, const InstanceCallback& onReturned);

    /// By the template's InstanceId.
    std::unordered_map<int, engine::Refs<engine::Transform>> stacks;
};

/// Holds the pool that a scene shares: `InstancePoolFactory::Instance().Pool()`. Each enabling brings a new, empty one.
class InstancePoolFactory : public SingletonComponent<InstancePoolFactory> {
public:
    InstancePool& Pool();

protected:
    bool dontDestroyOnLoad() const override { return false; }
    void OnEnable() override { Pool(); }
    void OnDisable() override;

private:
    engine::Ref<InstancePool> pool;
};
