#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {

/// Names one subscription, for ending it alone.
enum class Subscription { None };

/// What events of every signature share. See Event.
class EventBase {
public:
    EventBase();
    ~EventBase();
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(EventBase&&) noexcept;

    /// Ends every subscription that `owner` has to this event.
    void Unsubscribe(const Tracked* owner);
    void Unsubscribe(Subscription subscription);
    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    struct Listener {
        virtual ~Listener() = default;
    };

    Subscription add(const Tracked* owner, std::unique_ptr<Listener> listener);
    void forEach(FunctionRef<void(Listener&)> call) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners;
};

/// Calls its listeners in the order in which they subscribed. A listener may raise the event again, subscribe,
/// unsubscribe or destroy the event; one that is added during a raise is not called by it.
///
///     engine::Event<float> InputValueChanged;
///     input->InputValueChanged.Subscribe(this, &Lamp::show);
///     input->InputValueChanged.Subscribe(this, [this](float value) { show(value); });
template <class... Args>
class Event : public EventBase {
public:
    /// The subscription ends with its owner, or with the event when the owner is null.
    /// The callback takes either all of the event's arguments or none.
    template <class Callback>
    Subscription Subscribe(const Tracked* owner, Callback callback)
    {
        return add(owner, std::unique_ptr<Listener>(std::make_unique<Bound<Callback>>(std::move(callback))));
    }

    template <class Owner, class Method, class Class>
    Subscription Subscribe(Owner* owner, Method Class::*method)
    {
        if constexpr (std::is_invocable_v<Method Class::*, Owner*, Args&...>)
            return Subscribe(owner, [owner, method](Args&... args) { (owner->*method)(args...); });
        else
            return Subscribe(owner, [owner, method] { (owner->*method)(); });
    }

    void Raise(Args... args) const
    {
        forEach([&](Listener& listener) { static_cast<Typed&>(listener).Call(args...); });
    }

private:
    struct Typed : Listener {
        virtual void Call(Args&... args) = 0;
    };

    template <class Callback>
    struct Bound final : Typed {
        explicit Bound(Callback callback) : callback(std::move(callback)) {}

        void Call([[maybe_unused]] Args&... args) override
        {
            if constexpr (std::is_invocable_v<Callback&, Args&...>)
                callback(args...);
            else
                callback();
        }

        Callback callback;
    };
};

} // namespace engine
