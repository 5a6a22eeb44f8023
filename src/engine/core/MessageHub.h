#pragma once

#include "engine/core/Event.h"

#include <map>
#include <typeindex>

namespace engine {

/// Delivers a message at once to all who connected to its exact type, in the order in which they did.
/// Keep one as a member, or share the world's with `Use<MessageHub>()`.
class MessageHub {
public:
    /// Takes what Event::Subscribe takes; the connection ends with its owner.
    template <class Message, class Owner, class Callback>
    Subscription Connect(Owner owner, Callback callback)
    {
        return channel<Message>().Subscribe(owner, std::move(callback));
    }

    template <class Message>
    void Disconnect(const Tracked* owner)
    {
        channel<Message>().Unsubscribe(owner);
    }

    template <class Message>
    void Post(const Message& message)
    {
        channel<Message>().Raise(message);
    }

    void DisconnectAll() { channels.clear(); }

private:
    template <class Message>
    Event<const Message&>& channel()
    {
        std::shared_ptr<EventBase>& event = channels[typeid(Message)];
        if (!event)
            event = std::make_shared<Event<const Message&>>();
        return static_cast<Event<const Message&>&>(*event);
    }

    std::map<std::type_index, std::shared_ptr<EventBase>> channels;
};

} // namespace engine
