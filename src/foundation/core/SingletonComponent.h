#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"

/// Base of a manager that exists once: `class Registrar : public SingletonComponent<Registrar>`.
///
/// The first to be enabled becomes the instance and moves to the root of its scene; any further one removes itself.
/// A class that overrides OnEnable, OnDisable or OnDestroy calls the step of this base as well.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The instance; else an enabled T of the loaded scenes; else a new one on an object of its own.
    static T& Instance()
    {
        if (T* existing = Existing())
            return *existing;
        T& created = engine::CreateObject("[" + engine::TypeName(typeid(T)) + "] (Singleton)").template Add<T>();
        static_cast<SingletonComponent&>(created).adopt();
        return created;
    }

    /// Like Instance, but null in place of a new one. For unregistering, which may happen after the manager is gone.
    static T* Existing()
    {
        if (!stored()) {
            engine::ForEachLoaded<T>([](T& candidate) {
                if (!stored() && candidate.IsEnabled())
                    stored() = &candidate;
            });
        }
        return static_cast<T*>(stored().Get());
    }

protected:
    /// True outlives scene loads; false ends with the scene.
    virtual bool dontDestroyOnLoad() const { return true; }

    void OnEnable() override
    {
        // It may have been looked up ahead of this step, which must not keep it from outliving its scene.
        if (!stored() || stored() == this)
            adopt();
        else
            engine::Destroy(this);
    }

    void OnDisable() override { resign(); }
    void OnDestroy() override { resign(); }

private:
    struct State {
        engine::Ref<SingletonComponent> instance;
    };

    static engine::Ref<SingletonComponent>& stored() { return engine::Use<State>().instance; }

    void adopt()
    {
        stored() = this;
        if (GetTransform().Parent())
            GetTransform().SetParent(nullptr);
        if (dontDestroyOnLoad())
            engine::KeepAcrossScenes(*this);
    }

    void resign()
    {
        if (stored() == this)
            stored() = nullptr;
    }
};
