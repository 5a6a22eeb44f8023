#pragma once

#include "engine/content/Codec.h"

#include <cstring>

namespace engine {

/// The one table in which a class declares what content may set. Loading, checking and copying follow from it.
///
///     void LiftRideElement::Describe(engine::Fields<LiftRideElement>& fields)
///     {
///         fields.Inherit<AbstractControlableRideElement>();
///         fields.Required("start", &LiftRideElement::start);
///         fields.Optional("speed", &LiftRideElement::speed);
///         fields.Operation("Lower", &LiftRideElement::Lower);
///     }
///
/// A class without a Describe of its own has its base's fields. Codec.h lists the types that a field may have.
/// Names must be string literals. A member that is not listed is running state: a copy starts with its default.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : table(table) {}

    /// Takes over the fields and operations of a base class.
    template <class Base>
    void Inherit()
    {
        table.Add(FieldTable::Base{
            &FieldsOf<Base>(), [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); }});
    }

    /// Content that leaves the field out fails to load.
    template <class Type, class Class>
    void Required(std::string_view name, Type Class::*member)
    {
        add(name, member, true);
    }

    /// Left out, the field keeps the value of its initialiser.
    template <class Type, class Class>
    void Optional(std::string_view name, Type Class::*member)
    {
        add(name, member, false);
    }

    /// An optional list that may also be written as the table's own items: `Sequence { Wait {}, Seek {} }`.
    template <class Type, class Class>
    void Items(std::string_view name, Type Class::*member)
    {
        add(name, member, false);
        table.SetItemsField(name);
    }

    /// Lets a control's event be bound to a member function with `Call(target, name)`.
    template <class Return, class Class>
    void Operation(std::string_view name, Return (Class::*method)())
    {
        const auto invoke = [](void* instance, const FieldTable::Member& member, const void*) {
            (static_cast<T*>(instance)->*unpack<Return (Class::*)()>(member))();
        };
        table.Add(FieldTable::Operation{name, nullptr, nullptr, invoke, pack(method)});
    }

    /// The argument is the one in `Call(target, name, argument)`, or else the event's own. Take an object as a Ref.
    template <class Return, class Class, class Parameter>
    void Operation(std::string_view name, Return (Class::*method)(Parameter))
    {
        using Argument = std::decay_t<Parameter>;
        const auto make = []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); };
        const auto invoke = [](void* instance, const FieldTable::Member& member, const void* argument) {
            (static_cast<T*>(instance)->*unpack<Return (Class::*)(Parameter)>(member))(
                *static_cast<const Argument*>(argument));
        };
        table.Add(FieldTable::Operation{name, &TypeOf<Argument>, make, invoke, pack(method)});
    }

private:
    template <class Type, class Class>
    void add(std::string_view name, Type Class::*pointer, bool required)
    {
        const auto locate = [](void* instance, const FieldTable::Member& member) -> void* {
            return &(static_cast<T*>(instance)->*unpack<Type Class::*>(member));
        };
        table.Add(FieldTable::Field{name, &TypeOf<Type>, locate, pack(pointer), required});
    }

    template <class Pointer>
    static FieldTable::Member pack(Pointer pointer)
    {
        static_assert(sizeof pointer <= sizeof(FieldTable::Member));
        FieldTable::Member member{};
        std::memcpy(member.data(), &pointer, sizeof pointer);
        return member;
    }

    template <class Pointer>
    static Pointer unpack(const FieldTable::Member& member)
    {
        Pointer pointer;
        std::memcpy(&pointer, member.data(), sizeof pointer);
        return pointer;
    }

    FieldTable& table;
};

namespace detail {

/// `Declarer` is the class whose Describe `T` has: itself, or its nearest base with one.
template <class T, class Declarer>
void Declare(FieldTable& table, void (*describe)(Fields<Declarer>&))
{
    Fields<T> fields(table);
    if constexpr (std::is_same_v<T, Declarer>)
        describe(fields);
    else
        fields.template Inherit<Declarer>();
}

} // namespace detail

template <class T>
const FieldTable& FieldsOf()
{
    static const FieldTable table = [] {
        FieldTable declared;
        if constexpr (detail::Described<T>)
            detail::Declare<T>(declared, &T::Describe);
        if constexpr (detail::HasNotation<T>)
            declared.SetNotation([](void* instance, const Value& value, Reader& reader) {
                static_cast<T*>(instance)->FromContent(value, reader);
            });
        return declared;
    }();
    return table;
}

template <class T>
const ClassInfo& ClassOf()
{
    const auto create = []() -> std::unique_ptr<Authored> {
        if constexpr (std::is_default_constructible_v<T>)
            return std::unique_ptr<Authored>(std::make_unique<T>().release());
        else
            return nullptr;
    };
    std::optional<unsigned> callbacks;
    if constexpr (std::is_default_constructible_v<T> && requires { T::template CallbacksOf<T>(); })
        callbacks = T::template CallbacksOf<T>();
    static const ClassInfo info(typeid(T), FieldsOf<T>(), create, callbacks);
    return info;
}

} // namespace engine
