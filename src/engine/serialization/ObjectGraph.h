#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Stored objects as plain data: what Nrbf.h writes and reads. Nothing here creates an object of a stored class.
namespace engine::graph {

struct ClassName {
    /// With its namespaces, joined by dots.
    std::string name;
    /// Empty for the classes that belong to the format itself.
    std::string library;

    bool operator==(const ClassName&) const = default;
};

struct Member;
struct Object;
struct Array;

/// The first alternative stands for "no object".
using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Object, Array>;

struct Object {
    ClassName type;
    std::vector<Member> members;
    /// A record or an enumeration, which is stored inside its holder. Any other object is stored by reference.
    bool isValueType = false;

    void Add(std::string name, Value value);
    /// Null when there is no such member.
    const Value* Find(std::string_view name) const;
    /// Null when there is no such member, or when it holds something else.
    template <class T>
    const T* Get(std::string_view name) const;

    bool operator==(const Object&) const;
};

/// A one-dimensional array of objects.
struct Array {
    ClassName itemType;
    std::vector<Value> items;

    bool operator==(const Array&) const;
};

struct Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};

template <class T>
const T* Object::Get(std::string_view name) const
{
    return std::get_if<T>(Find(name));
}

/// An enumerator as it is stored: a value type around its number.
Object Enumerator(ClassName type, std::int32_t number);

/// The number of a stored enumerator, or a bare number; null for anything else.
const std::int32_t* EnumeratorNumber(const Value* value);

} // namespace engine::graph
