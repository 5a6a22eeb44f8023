/*
 * Builds, searches and compares stored objects; an enumerator is an ordinary value-type object
 * with a single member that holds its number.
 */
#include "engine/serialization/ObjectGraph.h"

#include <algorithm>

namespace engine::graph {
namespace {

constexpr const char* EnumeratorMember = "value__";

} // namespace

void Object::Add(std::string name, Value value)
{
    members.push_back({std::move(name), std::move(value)});
}

const Value* Object::Find(std::string_view name) const
{
    // Members keep their order and may repeat a name, in which case the first one counts.
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &found->value;
}

// Defaulted here, where Member and Array are complete, as comparing the members needs their full
// definitions.
bool Object::operator==(const Object&) const = default;
bool Array::operator==(const Array&) const = default;

Object Enumerator(ClassName type, std::int32_t number)
{
    Object enumerator{.type = std::move(type), .isValueType = true};
    enumerator.Add(EnumeratorMember, number);
    return enumerator;
}

const std::int32_t* EnumeratorNumber(const Value* value)
{
    if (const auto* enumerator = std::get_if<Object>(value))
        return enumerator->Get<std::int32_t>(EnumeratorMember);
    return std::get_if<std::int32_t>(value);
}

} // namespace engine::graph
