/*
 * Parses an MS-NRBF stream and rebuilds its root object as nested values. The first pass walks the
 * records from front to back and files strings, objects and arrays in entries under their ids,
 * with references left as bare numbers. The second pass starts at the root id and follows those
 * numbers, copying what they lead to, so it has to wait until the last record is in. Both passes
 * share one memory budget and one fault, and the first fault empties the unread bytes, which stops
 * the rest of the work.
 */
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfCodes.h"

#include <bit>
#include <map>
#include <memory>

namespace engine::nrbf {
namespace {

using graph::ClassName;
using graph::Value;

// Limits both the nesting of records and the following of references: depth 32 passes, 33 is a
// fault. The second use also ends a cycle, where an object leads back to itself.
constexpr int MaxDepth = 32;
/// How many bytes of memory one byte of the stream may stand for. Layouts and strings are stored once and used often,
/// which makes an honest graph some tens of times larger than its stream.
constexpr std::size_t MaxGrowth = 256;

struct Reference {
    std::int32_t id = 0;
};

using Slot = std::variant<std::monostate, bool, std::int32_t, float, Reference>;

struct Layout {
    ClassName type;
    std::vector<std::string> names;
    /// Set for the members whose values are stored bare, without a record.
    std::vector<std::optional<Primitive>> primitives;
};

/// A string, an object or an array as it stands in the stream, where a reference may point ahead.
struct Entry {
    std::string text;
    // Tells the kinds apart: an object has a layout, an array has an itemType, and a string has
    // neither.
    std::shared_ptr<const Layout> layout;
    std::optional<ClassName> itemType;
    std::vector<Slot> slots;
    bool isNested = false;
};

/// Reads all records, then unfolds the root's references. After the first fault every read gives zero and every loop
/// ends, so that only Read has to look at the outcome.
class Reader {
public:
    // Keeps a view of the bytes and a reference to the filter, so both must outlive the reader.
    // The budget grows with the stream: 1,000 bytes allow 256,000.
    Reader(std::string_view bytes, const ClassFilter& accepts)
        : rest(bytes), accepts(accepts), budget(bytes.size() * MaxGrowth)
    {
    }

    Result<std::optional<graph::Object>> Read()
    {
        const std::int32_t rootId = readHeader();
        // A stream that runs out before its End record leaves rest empty, so readRecord faults and
        // the loop stops.
        while (!fault && !rest.starts_with(static_cast<char>(Record::End)))
            readRecord(0);
        Value root = rootId == 0 ? Value{} : unfold(Reference{rootId}, 0);
        if (fault)
            return *fault;
        if (rootId == 0)
            return std::optional<graph::Object>();
        if (auto* object = std::get_if<graph::Object>(&root))
            return std::optional(std::move(*object));
        return Fail("the root is no object");
    }

private:
    void fail(Error error)
    {
        if (!fault)
            fault = std::move(error);
        rest = {};
    }

    void spend(std::size_t bytes)
    {
        if (bytes > budget)
            fail(Fail("the graph is far larger than the stream"));
        else
            budget -= bytes;
    }

    std::string_view take(std::size_t count)
    {
        if (count > rest.size())
            fail(Fail("the stream ends early"));
        // A short stream gives an empty view, not the bytes that are left, because fail has
        // emptied rest by now.
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    template <class Tag = std::uint8_t>
    Tag readByte()
    {
        const std::string_view byte = take(1);
        return static_cast<Tag>(byte.empty() ? 0 : byte.front());
    }

    std::int32_t readInt()
    {
        // The low byte comes first: 2C 01 00 00 is 44 + 1 * 256 = 300.
        std::uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8)
            number |= std::uint32_t{readByte()} << shift;
        return static_cast<std::int32_t>(number);
    }

    /// A number of things that take at least a byte each.
    std::size_t readCount()
    {
        // As an unsigned number a negative length becomes huge, -1 turning into 4294967295, and
        // fails the same check. The check also keeps a few bytes from making readLayout allocate
        // names for billions of members.
        const auto count = static_cast<std::uint32_t>(readInt());
        if (count > rest.size())
            fail(Fail("a length of {} does not fit the stream", count));
        return fault ? 0 : count;
    }

    std::string readText()
    {
        // Each byte gives seven bits, low group first, and a set top bit means that more follow:
        // AC 02 is 44 + 2 * 128 = 300. Five groups reach 35 bits, hence the 64-bit sum.
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t group = readByte();
            length |= std::uint64_t{group & 0x7Fu} << shift;
            if (group < 0x80)
                return std::string(take(length));
        }
        fail(Fail("a string's length does not end"));
        return {};
    }

    std::int32_t readHeader()
    {
        const auto record = readByte<Record>();
        const std::int32_t rootId = readInt();
        readInt(); // Only remote calls have a header array.
        const std::int32_t major = readInt();
        const std::int32_t minor = readInt();
        if (record != Record::Header || major != MajorVersion || minor != MinorVersion)
            fail(Fail("this is no MS-NRBF stream"));
        return rootId;
    }

    std::string readLibraryName()
    {
        const auto library = libraries.find(readInt());
        if (library == libraries.end()) {
            fail(Fail("a class names an unknown library"));
            return {};
        }
        // Four bytes in the stream can call up a long name again and again, so each copy is
        // charged.
        spend(library->second.size());
        return library->second;
    }

    ClassName readClassName(TypeKind kind)
    {
        ClassName type{readText()};
        if (kind == TypeKind::Class)
            type.library = readLibraryName();
        return type;
    }

    std::optional<Primitive> readMemberType(TypeKind kind)
    {
        switch (kind) {
        case TypeKind::Primitive: return readByte<Primitive>();
        case TypeKind::String:
        case TypeKind::Object: break;
        case TypeKind::SystemClass:
        case TypeKind::Class: readClassName(kind); break;
        default: fail(Fail("members of kind {} are not supported", static_cast<int>(kind)));
        }
        return {};
    }

    std::shared_ptr<const Layout> readLayout(Record record)
    {
        if (record == Record::ClassWithId) {
            const auto earlier = entries.find(readInt());
            // An object that names its own id fails here too: its entry exists by now, but has no
            // layout yet.
            if (earlier != entries.end() && earlier->second.layout)
                return earlier->second.layout;
            fail(Fail("an object borrows a layout that does not exist"));
            // readObject dereferences the result, so a failure yields an empty layout and not a
            // null pointer.
            return std::make_shared<Layout>();
        }

        auto layout = std::make_shared<Layout>();
        layout->type.name = readText();
        layout->names.resize(readCount());
        for (std::string& name : layout->names)
            name = readText();
        // The kind bytes stand together ahead of their details. take moves past them all, so that
        // readMemberType finds the details next in rest.
        for (const char kind : take(layout->names.size()))
            layout->primitives.push_back(readMemberType(static_cast<TypeKind>(kind)));
        if (record == Record::ClassWithMembersAndTypes)
            layout->type.library = readLibraryName();
        // Asked once per layout in the stream; ClassWithId borrows one that has passed. After a
        // fault the name may be incomplete, so the filter is not called.
        if (!fault && !accepts(layout->type))
            fail(Fail("objects of the class {:.100} are not accepted", layout->type.name));
        return layout;
    }

    Slot readPrimitive(Primitive primitive)
    {
        switch (primitive) {
        case Primitive::Boolean: return readByte() != 0;
        case Primitive::Int32: return readInt();
        case Primitive::Single: return std::bit_cast<float>(readInt());
        }
        fail(Fail("values of type {} are not supported", static_cast<int>(primitive)));
        return {};
    }

    void readObject(Entry& entry, Record record, int depth)
    {
        entry.layout = readLayout(record);
        for (std::size_t i = 0; i < entry.layout->primitives.size() && !fault; ++i) {
            const auto primitive = entry.layout->primitives[i];
            entry.slots.push_back(primitive ? readPrimitive(*primitive) : readRecord(depth + 1));
        }
    }

    void readArray(Entry& entry, int depth)
    {
        const auto shape = readByte<ArrayShape>();
        const std::int32_t rank = readInt();
        const std::size_t length = readCount();
        const auto kind = readByte<TypeKind>();
        if (shape != ArrayShape::Single || rank != 1 || (kind != TypeKind::Class && kind != TypeKind::SystemClass))
            fail(Fail("only one-dimensional arrays of objects are supported"));
        entry.itemType = readClassName(kind);
        while (entry.slots.size() < length && !fault)
            entry.slots.push_back(readRecord(depth + 1));
    }

    Reference readEntry(Record record, int depth)
    {
        const std::int32_t id = readInt();
        const auto [place, isNew] = entries.try_emplace(id);
        if (!isNew) {
            fail(Fail("two objects have the id {}", id));
            return {};
        }
        // std::map leaves its elements in place, so this reference stays valid while nested
        // records add entries of their own.
        Entry& entry = place->second;
        entry.isNested = depth > 0;
        if (record == Record::String)
            entry.text = readText();
        else if (record == Record::Array)
            readArray(entry, depth);
        else
            readObject(entry, record, depth);
        return {id};
    }

    Slot readRecord(int depth)
    {
        if (depth > MaxDepth)
            fail(Fail("objects are nested too deeply"));
        auto record = readByte<Record>();
        // A Library record is no value. It may stand before the record that first needs it, even
        // between the members of an object, so it is taken in here and the next record read.
        for (; record == Record::Library; record = readByte<Record>()) {
            const std::int32_t id = readInt();
            libraries[id] = readText();
        }

        switch (record) {
        case Record::Null: return {};
        case Record::Reference: return Reference{readInt()};
        case Record::TypedPrimitive: return readPrimitive(readByte<Primitive>());
        case Record::String:
        case Record::Array:
        case Record::ClassWithId:
        case Record::ClassWithMembersAndTypes:
        case Record::SystemClassWithMembersAndTypes: return readEntry(record, depth);
        default: fail(Fail("records of type {} are not supported here", static_cast<int>(record))); return {};
        }
    }

    Value unfold(const Slot& slot, int depth)
    {
        // Charged per value because a shared object is copied for each reference to it. If every
        // object refers twice to the next, 20 levels already unfold into 2^20, over a million,
        // copies of the last.
        spend(sizeof(graph::Member));
        return std::visit([&](auto held) { return unfold(held, depth); }, slot);
    }

    template <class Plain>
    Value unfold(Plain plain, int)
    {
        return plain;
    }

    Value unfold(Reference reference, int depth)
    {
        const auto found = entries.find(reference.id);
        if (found == entries.end())
            fail(Fail("no object has the id {}", reference.id));
        if (depth > MaxDepth)
            fail(Fail("objects are nested too deeply, or refer to themselves"));
        // Must come before found is dereferenced, as it is the end iterator when the id is
        // unknown.
        if (fault)
            return {};

        const Entry& entry = found->second;
        if (entry.layout) {
            graph::Object object{.type = copy(entry.layout->type), .isValueType = entry.isNested};
            for (std::size_t i = 0; i < entry.slots.size() && !fault; ++i)
                object.Add(copy(entry.layout->names[i]), unfold(entry.slots[i], depth + 1));
            return object;
        }
        if (entry.itemType) {
            graph::Array array{copy(*entry.itemType)};
            for (std::size_t i = 0; i < entry.slots.size() && !fault; ++i)
                array.items.push_back(unfold(entry.slots[i], depth + 1));
            return array;
        }
        return copy(entry.text);
    }

    std::string copy(const std::string& text)
    {
        spend(text.size());
        return text;
    }

    ClassName copy(const ClassName& type) { return {copy(type.name), copy(type.library)}; }

    std::string_view rest;
    const ClassFilter& accepts;
    std::size_t budget;
    std::optional<Error> fault;
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, Entry> entries;
};

} // namespace

// The returned graph owns copies of its strings, so the bytes may go once the call returns.
Result<std::optional<graph::Object>> Read(std::string_view bytes, const ClassFilter& accepts)
{
    return Reader(bytes, accepts).Read();
}

} // namespace engine::nrbf
