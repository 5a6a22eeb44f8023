#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <tuple>

namespace engine {

/// The callbacks that a frame makes. A component is only listed for those that its class overrides.
enum Callback : unsigned { FrameCallback = 1, LateFrameCallback = 2, PhysicsStepCallback = 4, StartCallback = 8 };

/// A piece of behaviour or data on an object. Derive from it, override the callbacks you need (as protected),
/// declare the authored fields in `static void Describe(engine::Fields<Class>&)`, and add the class to the folder's
/// Register.cpp. The constructor runs before the component has an object or fields: set up in OnWake.
///
/// Components are called in tree order: scene by scene, depth first, and in their order on each object.
class Component : public SceneItem {
public:
    /// The component's own flag; `enabled = false` in content.
    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool on);
    /// True from just before OnEnable until just before OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed, but
    /// not when the component is disabled. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timed calls, in game time. They go on while the component is disabled or its object inactive.
    RoutineHandle CallAfter(float delay, std::function<void()> callback);
    RoutineHandle CallRepeatedly(float delay, float interval, std::function<void()> callback);
    void CancelTimedCalls();

    /// Once, when the object first becomes active, even if the component is disabled. All fields are set.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three recurring callbacks, and after every wake of the scene.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    /// After routines, tweens, animation and physics.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it woke. Refs to it, and to all that is destroyed with it, still hold.
    virtual void OnDestroy() {}
    /// Before the world destroys everything.
    virtual void OnQuit() {}
    /// The object gained, lost or reordered a direct child. Both run on woken components only.
    virtual void OnChildrenChanged() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}

    template <class T>
    static constexpr unsigned CallbacksOf()
    {
        // An override either has another type than ours or cannot be reached from here.
        using Ours = void (Component::*)();
        constexpr bool noFrame = requires
        {
            requires std::same_as<decltype(&T::OnFrame), Ours>;
        };
        constexpr bool noLate = requires
        {
            requires std::same_as<decltype(&T::OnLateFrame), Ours>;
        };
        constexpr bool noStep = requires
        {
            requires std::same_as<decltype(&T::OnPhysicsStep), Ours>;
        };
        constexpr bool noStart = requires
        {
            requires std::same_as<decltype(&T::OnStart), Ours>;
        };
        return !noFrame * FrameCallback | !noLate * LateFrameCallback | !noStep * PhysicsStepCallback |
               !noStart * StartCallback;
    }

private:
    friend class Builder;
    friend class CallLists;
    friend class ComponentIndex;
    friend class Object;
    friend class Stage;

    bool enabledFlag = true;
    bool woken = false;
    /// Held back from its callbacks while it is being set up or woken.
    bool held = false;
    bool running = false;
    bool started = false;
    bool listed = false;
    bool hasRoutines = false;
    std::uint32_t indexSlot = 0;
};

/// An object's component at `index` as the cast's class or interface, or null. A component whose class is known to
/// answer no to the cast is not read at all: searches pass many of them.
inline void* ComponentAs(const Object& object, std::size_t index, const Cast& cast)
{
    return object.ComponentClasses()[index]->RulesOut(cast) ? nullptr : object.Components()[index]->As(cast);
}

/// The object's first component of each class, or null: what FindComponent gives for each, in one pass.
template <class... T>
std::tuple<T*...> FindEach(const SceneItem& item)
{
    std::tuple<T*...> found;
    const Object& object = item.GetObject();
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        ((std::get<T*>(found) =
              std::get<T*>(found) ? std::get<T*>(found) : static_cast<T*>(ComponentAs(object, i, CastTo<T>()))),
         ...);
    return found;
}

} // namespace engine
