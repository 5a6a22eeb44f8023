#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The calls that content bound to one event.
class Bindings {
public:
    bool IsEmpty() const { return calls.empty(); }

    /// `argumentType` is that of the event's own argument, or null.
    void Read(const Value& value, Reader& reader, const std::type_info* argumentType);
    void CopyFrom(const Bindings& other, Copier& copier);
    void Invoke(const void* eventArgument) const;

private:
    struct Call {
        Ref<Component> target;
        std::string_view operation;
        /// Null when the operation takes none, or takes the event's.
        std::shared_ptr<void> argument;
    };

    void readCall(const Value& value, Reader& reader, const std::type_info* argumentType);

    std::vector<Call> calls;
};

/// An event with at most one argument that can be declared as a field, so that content binds operations to it:
/// `onClick = Call(menu, "Open")`, or a list of such calls. They run before the listeners that code added, are
/// copied along, and survive RemoveAllListeners.
template <class... Args>
class BindableEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void Raise(Args... args) const
    {
        const void* argument = nullptr;
        ((argument = &args), ...);
        bindings.Invoke(argument);
        Event<Args...>::Raise(args...);
    }

    bool HasBindings() const { return !bindings.IsEmpty(); }

private:
    friend struct Codec<BindableEvent>;

    Bindings bindings;
};

template <class... Args>
struct Codec<BindableEvent<Args...>> {
    static void Read(BindableEvent<Args...>& into, const Value& value, Reader& reader)
    {
        const std::type_info* argumentType = nullptr;
        ((argumentType = &typeid(Args)), ...);
        into.bindings.Read(value, reader, argumentType);
    }

    static void Copy(BindableEvent<Args...>& to, const BindableEvent<Args...>& from, Copier& copier)
    {
        to.bindings.CopyFrom(from.bindings, copier);
    }
};

} // namespace engine
