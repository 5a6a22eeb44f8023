/*
 * Serializes an object tree into one MS-NRBF byte string. The root is written first; value types
 * go inline inside their holder, while other objects and arrays leave a reference behind and join
 * a queue that is worked off until it is empty, after which the End record closes the stream.
 * Objects, arrays, strings and libraries draw ids from one counter. A Library record goes straight
 * to the output, so class descriptions must be built before the first byte of the record that uses
 * them.
 */
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfCodes.h"

#include <bit>
#include <deque>
#include <map>

namespace engine::nrbf {
namespace {

using graph::Array;
using graph::ClassName;
using graph::Object;
using graph::Value;

template <class Tag>
void putTag(std::string& out, Tag tag)
{
    out.push_back(static_cast<char>(tag));
}

void putInt(std::string& out, std::int32_t number)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(number >> shift));
}

/// The length comes first, in groups of seven bits.
void putText(std::string& out, std::string_view text)
{
    // 300 becomes AC 02: the cast keeps the low byte of 300 | 0x80, and 300 >> 7 leaves 2.
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        out.push_back(static_cast<char>(length | 0x80));
    out.push_back(static_cast<char>(length));
    out += text;
}

// Empty for whatever is stored as a record of its own: strings, nulls, objects and arrays.
std::optional<Primitive> primitiveOf(const Value& value)
{
    if (std::holds_alternative<bool>(value))
        return Primitive::Boolean;
    if (std::holds_alternative<std::int32_t>(value))
        return Primitive::Int32;
    if (std::holds_alternative<float>(value))
        return Primitive::Single;
    return {};
}

class Writer {
public:
    std::string Write(const Object& root)
    {
        const std::int32_t rootId = nextId++;
        putTag(out, Record::Header);
        for (const std::int32_t field : {rootId, -1, MajorVersion, MinorVersion})
            putInt(out, field);

        writeObject(root, rootId);
        for (; !referenced.empty(); referenced.pop_front()) {
            // Copied out, as writing the value may add to the queue. The pointer leads into the
            // caller's graph, which must not change until Write returns.
            const auto [value, id] = referenced.front();
            if (const auto* object = std::get_if<Object>(value))
                writeObject(*object, id);
            else
                writeArray(std::get<Array>(*value), id);
        }
        putTag(out, Record::End);
        return std::move(out);
    }

private:
    /// A library's record precedes the first record that names it.
    std::int32_t libraryId(const std::string& library)
    {
        // nextId is used up just when the library is new; a known one keeps its id and writes
        // nothing.
        const auto [entry, isNew] = libraries.try_emplace(library, nextId);
        if (isNew) {
            putTag(out, Record::Library);
            putInt(out, nextId++);
            putText(out, library);
        }
        return entry->second;
    }

    void describeClass(const ClassName& type, std::string& kinds, std::string& details)
    {
        putTag(kinds, type.library.empty() ? TypeKind::SystemClass : TypeKind::Class);
        putText(details, type.name);
        if (!type.library.empty())
            putInt(details, libraryId(type.library));
    }

    void describeValue(const Value& value, std::string& kinds, std::string& details)
    {
        if (const auto primitive = primitiveOf(value)) {
            putTag(kinds, TypeKind::Primitive);
            putTag(details, *primitive);
        } else if (const auto* object = std::get_if<Object>(&value)) {
            describeClass(object->type, kinds, details);
        } else if (const auto* array = std::get_if<Array>(&value)) {
            describeClass({array->itemType.name + "[]", array->itemType.library}, kinds, details);
        } else {
            // A null says nothing of its class, so it is described as a plain Object.
            putTag(kinds, std::holds_alternative<std::string>(value) ? TypeKind::String : TypeKind::Object);
        }
    }

    std::string layoutOf(const Object& object)
    {
        std::string layout, kinds, details;
        putText(layout, object.type.name);
        putInt(layout, static_cast<std::int32_t>(object.members.size()));
        // Gives the object's own library its id ahead of its members' libraries; the id itself
        // goes last, after the details.
        if (!object.type.library.empty())
            libraryId(object.type.library);
        for (const graph::Member& member : object.members) {
            putText(layout, member.name);
            describeValue(member.value, kinds, details);
        }
        if (!object.type.library.empty())
            putInt(details, libraryId(object.type.library));
        return layout + kinds + details;
    }

    void writeObject(const Object& object, std::int32_t id)
    {
        // The layout's bytes are the key, so objects share one just when their class, member names
        // and member types agree. The same class with a member null in one object and filled with
        // an object in another yields two layouts.
        const auto [layout, isNew] = layouts.try_emplace(layoutOf(object), id);
        if (isNew) {
            const bool isSystem = object.type.library.empty();
            putTag(out, isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
            putInt(out, id);
            out += layout->first;
        } else {
            putTag(out, Record::ClassWithId);
            putInt(out, id);
            putInt(out, layout->second);
        }
        for (const graph::Member& member : object.members)
            writeValue(member.value);
    }

    void writeArray(const Array& array, std::int32_t id)
    {
        // Comes before the Array tag because it may write a Library record.
        std::string kind, details;
        describeClass(array.itemType, kind, details);
        putTag(out, Record::Array);
        putInt(out, id);
        putTag(out, ArrayShape::Single);
        putInt(out, 1);
        putInt(out, static_cast<std::int32_t>(array.items.size()));
        out += kind + details;
        for (const Value& item : array.items) {
            // Items have no layout to give their type, so a primitive carries its own: the Int32 5
            // becomes 08 08 05 00 00 00.
            if (const auto primitive = primitiveOf(item)) {
                putTag(out, Record::TypedPrimitive);
                putTag(out, *primitive);
            }
            writeValue(item);
        }
    }

    void writeValue(const Value& value)
    {
        const auto* object = std::get_if<Object>(&value);
        if (std::holds_alternative<std::monostate>(value)) {
            putTag(out, Record::Null);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            out.push_back(*flag ? 1 : 0);
        } else if (const auto* whole = std::get_if<std::int32_t>(&value)) {
            putInt(out, *whole);
        } else if (const auto* number = std::get_if<float>(&value)) {
            putInt(out, std::bit_cast<std::int32_t>(*number));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            putTag(out, Record::String);
            putInt(out, nextId++);
            putText(out, *text);
        } else if (object && object->isValueType) {
            writeObject(*object, -nextId++); // Negative ids mark objects that nothing refers to.
        } else {
            // The reference and the queued value must carry the same id, so nextId moves on after
            // both have used it.
            putTag(out, Record::Reference);
            putInt(out, nextId);
            referenced.emplace_back(&value, nextId++);
        }
    }

    std::string out;
    // Starts at 1, because the reader takes a root id of 0 for no object.
    std::int32_t nextId = 1;
    std::map<std::string, std::int32_t> libraries;
    /// Each written class layout, with the id of the first object that had it.
    std::map<std::string, std::int32_t> layouts;
    /// Objects and arrays that have been referred to and are still to be written.
    std::deque<std::pair<const Value*, std::int32_t>> referenced;
};

} // namespace

std::string Write(const graph::Object& root)
{
    // A new Writer for each call restarts the ids, so the same graph gives the same bytes.
    return Writer().Write(root);
}

} // namespace engine::nrbf
