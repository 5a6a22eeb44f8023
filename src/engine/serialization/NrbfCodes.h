/*
 * Names the tag bytes and version numbers that writing and reading must agree on, so changing a
 * value makes existing streams unreadable.
 */
#pragma once

#include <cstdint>

/// The format's tag bytes, shared by the reader and the writer.
namespace engine::nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
};

// A class without a library is tagged SystemClass, one with a library Class, whose name is
// followed by a library id.
enum class TypeKind : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

enum class ArrayShape : std::uint8_t { Single = 0 };

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

} // namespace engine::nrbf
