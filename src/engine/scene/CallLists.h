#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The components that wait for their start, and those that take each recurring callback, in tree order.
/// A disabled component keeps its place, so switching one off and on costs nothing.
class CallLists {
public:
    explicit CallLists(const std::vector<std::shared_ptr<Scene>>& scenes) : scenes(scenes) {}

    void NoteEnabled(Component& component);
    void NoteMoved(const Component& component) { disordered = disordered || component.listed; }
    void NoteDestroyed(const Component& component) { hasDead = hasDead || component.listed; }
    /// Before the memory of destroyed components is freed.
    void DropDestroyed();

    void RunStarts();
    /// Each runs the pending starts first.
    void RunFrame() { run(frame, &Component::OnFrame); }
    void RunPhysicsStep() { run(physicsStep, &Component::OnPhysicsStep); }
    void RunLateFrame() { run(lateFrame, &Component::OnLateFrame); }

private:
    void run(const std::vector<Component*>& list, void (Component::*callback)());
    void rebuild();
    void gather(const Transform& node);

    const std::vector<std::shared_ptr<Scene>>& scenes;
    Refs<Component> unstarted;
    std::vector<Component*> frame;
    std::vector<Component*> physicsStep;
    std::vector<Component*> lateFrame;
    bool disordered = false;
    bool hasDead = false;
};

} // namespace engine
