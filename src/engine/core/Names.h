#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

/// Enumerators from -1 up to this value are known by name.
constexpr int LastNamedValue = 62;

template <auto... Values>
const char* Spelling()
{
    return __PRETTY_FUNCTION__;
}

/// The enumerators in a Spelling of consecutive values; a value without one has an empty name.
class EnumNames {
public:
    explicit EnumNames(std::string_view spelling);

    std::string_view Name(long long value) const;
    std::optional<int> Find(std::string_view name) const;
    /// All names, separated by commas.
    std::string List() const;

private:
    std::array<std::string_view, LastNamedValue + 2> names;
};

template <class Enum>
const EnumNames& NamesOf()
{
    static const EnumNames names([]<int... Index>(std::integer_sequence<int, Index...>) {
        return Spelling<static_cast<Enum>(Index - 1)...>();
    }(std::make_integer_sequence<int, LastNamedValue + 2>()));
    return names;
}

} // namespace detail

/// The name of an `enum class` value as the code spells it; empty for a value that has none or lies outside -1 to 62.
template <class Enum>
std::string_view EnumName(Enum value)
{
    return detail::NamesOf<Enum>().Name(static_cast<long long>(value));
}

} // namespace engine
