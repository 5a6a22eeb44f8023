#pragma once

#include "engine/core/Result.h"

#include <tuple>

namespace PropertyCopier {

/// A getter and its setter.
template <class Getter, class Setter>
struct Property {
    Getter get;
    Setter set;
};

/// For clang, which builds the fuzzer and does not deduce this by itself.
template <class Getter, class Setter>
Property(Getter, Setter) -> Property<Getter, Setter>;

/// Copies, in their order, the properties that the class or interface T lists:
///
///     static constexpr auto Properties()
///     {
///         return std::tuple{PropertyCopier::Property{&ISign::Text, &ISign::SetText}, ...};
///     }
///
/// The two objects may be of different classes that both implement T: `Copy<ISign>(component, &record)`.
template <class T>
engine::Status Copy(const T* from, T* to)
{
    if (!from)
        return engine::Fail("from: The object you are copying from cannot be null");
    if (!to)
        return engine::Fail("to: The object you are copying to cannot be null");
    if (from != to)
        std::apply([&](auto... property) { ((to->*property.set)((from->*property.get)()), ...); }, T::Properties());
    return {};
}

} // namespace PropertyCopier
