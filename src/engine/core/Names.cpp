/*
 * Turns types and enum values into names by cutting up what the compiler spells. EnumNames splits
 * one spelling into views, stored so that value v sits at index v + 1, and both look-ups work on
 * that array. The views point into the spelling's characters, which must outlive them.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string_view AfterLastScope(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    // The cut at '<' must come first, or a colon among the template arguments would win:
    // engine::Event<engine::A> becomes engine::Event, then Event.
    const std::string_view full = readable ? readable.get() : type.name();
    return std::string(AfterLastScope(full.substr(0, full.find('<'))));
}

detail::EnumNames::EnumNames(std::string_view spelling)
{
    // The compiler writes "... = {(Side)-1, Side::Left, Side::Right, (Side)2, ...}]", or the same in angle brackets.
    spelling.remove_prefix(spelling.find("= ") + 3);
    spelling.remove_suffix(2);
    for (std::string_view& name : names) {
        const std::size_t comma = std::min(spelling.find(", "), spelling.size());
        const std::string_view last = AfterLastScope(spelling.substr(0, comma));
        // A value without an enumerator is spelled as a cast, so (engine::Side)-1 is cut to
        // Side)-1 and its bracket rejects it.
        const bool isEnumerator = !last.empty() && last.find_first_of("()-") == std::string_view::npos &&
                                  !std::isdigit(static_cast<unsigned char>(last.front()));
        name = isEnumerator ? last : std::string_view{};
        spelling.remove_prefix(std::min(comma + 2, spelling.size()));
    }
}

std::string_view detail::EnumNames::Name(long long value) const
{
    return value >= -1 && value <= LastNamedValue ? names[static_cast<std::size_t>(value + 1)] : std::string_view{};
}

std::optional<int> detail::EnumNames::Find(std::string_view name) const
{
    const auto found = std::ranges::find(names, name);
    // Gaps are stored as empty names, so an empty search would otherwise find the first gap.
    if (name.empty() || found == names.end())
        return std::nullopt;
    return static_cast<int>(found - names.begin()) - 1;
}

std::string detail::EnumNames::List() const
{
    std::string list;
    for (const std::string_view name : names)
        if (!name.empty())
            list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

} // namespace engine
