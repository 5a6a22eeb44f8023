/*
 * Recycles copies of templates through one stack for each template. RequestInstance pops a copy or
 * makes one and marks it with its template; ReturnInstance switches it off, and pushBack uses that
 * mark to find the right stack. The factory creates the pool on demand and forgets it when
 * disabled.
 */
#include "foundation/core/InstancePool.h"

#include "engine/core/Lists.h"

using namespace engine;

Transform& InstancePool::RequestInstance(Transform& original, const InstanceCallback& beforeActivate, bool autoActivate)
{
    Transform* instance = nullptr;
    if (Refs<Transform>& stack = stacks[original.InstanceId()]; !stack.empty()) {
        instance = stack.back();
        stack.pop_back();
    }
    // A stacked copy may have been destroyed meanwhile; a new one then takes its place, without
    // trying the next in the stack.
    if (!instance || IsMarkedForDestruction(instance->GetObject())) {
        Object& copy = Instantiate(original);
        copy.FindOrAdd<PoolObjectReference>().Template = original;
        // Switched off before the callback, as a recycled copy already is, so both reach
        // beforeActivate in the same state.
        copy.SetActive(false);
        instance = &copy.GetTransform();
    }

    if (beforeActivate)
        beforeActivate(*instance);
    if (autoActivate)
        instance->GetObject().SetActive(true);
    return *instance;
}

void InstancePool::ReturnInstance(Transform& instance, InstanceCallback onReturned)
{
    if (!instance.FindComponent<PoolObjectReference>()) {
        Destroy(instance);
        return;
    }
    // Listeners are told before the instance is switched off.
    for (const auto& listener : instance.FindAllInChildren<IObjectAddedToPool>(Include::Inactive)) {
        if (listener)
            listener->onAddedObjectToPool();
    }
    instance.GetObject().SetActive(false);

    if (instance.Parent())
        CallAfter(0, [this, waiting = Ref(instance), onReturned] { pushBack(waiting, onReturned); });
    else
        pushBack(instance, onReturned);
}

void InstancePool::ClearType(const Transform& original)
{
    // The stack is emptied first, so no doomed copy can be handed out. Copies in use are not
    // touched.
    for (Transform* instance : std::exchange(stacks[original.InstanceId()], {}))
        Destroy(instance);
}

void InstancePool::pushBack(Ref<Transform> instance, const InstanceCallback& onReturned)
{
    // The instance or its template may have vanished during the delay; nothing is stacked then.
    const auto* reference = instance ? instance->FindComponent<PoolObjectReference>() : nullptr;
    const Ref<Transform> original = reference ? reference->Template : nullptr;
    if (!original)
        return;
    if (onReturned)
        onReturned(*instance);
    // Checked again because the callback may have destroyed either one.
    if (!instance || !original)
        return;

    Refs<Transform>& stack = stacks[original->InstanceId()];
    // A double return would otherwise let two requests receive the same copy.
    if (Contains(stack, instance.Get()))
        return;
    stack.push_back(instance);
    instance->SetParent(nullptr);
    instance->SetLocalScale(original->LocalScale());
    instance->SetPose(original->Position(), original->Rotation());
    DidReturnInstance.Raise(*instance);
}

InstancePool& InstancePoolFactory::Pool()
{
    // A component that wakes earlier may ask for the pool before the factory is enabled.
    if (!pool)
        pool = GetObject().Add<InstancePool>();
    return *pool;
}

void InstancePoolFactory::OnDisable()
{
    SingletonComponent::OnDisable();
    pool = nullptr;
}
