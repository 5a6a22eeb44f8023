/*
 * Calls the components' starts and recurring callbacks in tree order. Enabling, moving or
 * destroying a component only queues a start or sets a flag; the next run makes the pending
 * starts, rebuilds the lists from the scene trees if needed, and then calls. The lists hold raw
 * pointers, so DropDestroyed has to come before the memory is freed.
 */
#include "engine/scene/CallLists.h"

namespace engine {

void CallLists::NoteEnabled(Component& component)
{
    const unsigned callbacks = component.GetClass()->Callbacks();
    // Switching a component off and on before its start can queue it twice; RunStarts still starts
    // it once.
    if (callbacks != 0 && !component.started)
        unstarted.emplace_back(component);
    if ((callbacks & ~StartCallback) != 0 && !component.listed)
        disordered = true;
}

void CallLists::DropDestroyed()
{
    if (!std::exchange(hasDead, false))
        return;
    for (std::vector<Component*>* list : {&frame, &physicsStep, &lateFrame})
        std::erase_if(*list, [](const Component* component) { return !component->GetLifetime().IsAlive(); });
}

void CallLists::RunStarts()
{
    for (std::size_t i = 0; i < unstarted.size(); ++i) { // A start may enable further components.
        Component* component = unstarted[i];
        // The flag is set before the call, so a nested RunStarts cannot start the component again.
        if (component && component->running && !std::exchange(component->started, true))
            component->OnStart();
    }
    unstarted.clear();
}

void CallLists::run(const std::vector<Component*>& list, void (Component::*callback)())
{
    // Starts may enable components and so set `disordered`; the rebuild has to follow them.
    RunStarts();
    if (std::exchange(disordered, false))
        rebuild();
    for (Component* component : list)
        if (component->running && component->started)
            (component->*callback)();
}

void CallLists::rebuild()
{
    for (std::vector<Component*>* list : {&frame, &physicsStep, &lateFrame}) {
        for (Component* component : *list)
            component->listed = false;
        list->clear();
    }
    for (const std::shared_ptr<Scene>& scene : scenes)
        for (const Transform* root : scene->Roots())
            gather(*root);
}

void CallLists::gather(const Transform& node)
{
    // Skipped components stay unlisted, because rebuild has cleared their flag.
    if (!node.GetObject().IsActive())
        return;
    for (const std::unique_ptr<Component>& component : node.GetObject().Components()) {
        const unsigned callbacks = component->GetClass()->Callbacks();
        component->listed = (callbacks & ~StartCallback) != 0;
        if (callbacks & FrameCallback)
            frame.push_back(component.get());
        if (callbacks & PhysicsStepCallback)
            physicsStep.push_back(component.get());
        if (callbacks & LateFrameCallback)
            lateFrame.push_back(component.get());
    }
    for (const Transform* child : node.Children())
        gather(*child);
}

} // namespace engine
