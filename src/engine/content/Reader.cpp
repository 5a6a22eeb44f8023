/*
 * Turns content Values into C++ objects while a shared path string grows and shrinks with nested
 * Steps, so that a fault can name its place. Failures from the helpers here all end in Report,
 * which stores them. ReadInstance chooses a class, creates the object, hands this same Reader to
 * its fields and then validates it. Copier works on finished objects: it copies fields through the
 * original's ClassInfo, and CopyOf finds only what was entered with Map before.
 */
#include "engine/content/Reader.h"

#include "engine/content/ClassRegistry.h"
#include "engine/core/Lists.h"
#include "engine/core/Services.h"

namespace engine {

// Remembers the path's length before the key is added, so Steps must end in the reverse order of
// their making, as nested locals do.
Reader::Step::Step(Reader& reader, std::string_view key) : reader(reader), length(reader.fieldPath.size())
{
    reader.fieldPath.append(length == 0 ? "" : ".").append(key);
}

Reader::Step::Step(Reader& reader, std::size_t index) : reader(reader), length(reader.fieldPath.size())
{
    // Positions count from one, as in Lua: index 0 under `parts` gives `parts[1]`.
    reader.fieldPath.append("[").append(std::to_string(index + 1)).append("]");
}

Reader::Step::~Step()
{
    reader.fieldPath.resize(length);
}

void Reader::Allow(const Value& table, std::initializer_list<std::string_view> keys)
{
    if (!table.AsTable())
        return Expected("a table", table);
    // Only named entries are checked; positional items and the class name pass unreported.
    for (const Table::Entry& entry : table.AsTable()->entries) {
        if (!Contains(keys, entry.key)) {
            const Step step(*this, entry.key);
            Fail("unknown field");
        }
    }
}

const std::vector<Value>& Reader::List(const Value& value)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<Value> none;
    const Table* table = value.AsTable();
    // An empty table passes as an empty list, but a single named entry or a class name makes it a
    // fault.
    if (table && table->entries.empty() && table->className.empty())
        return table->items;
    Expected("a list", value);
    return none;
}

void Reader::Report(const Status& outcome)
{
    // Later faults are dropped, since they may only follow from the first.
    if (status && !outcome)
        status =
            engine::Fail("{}: {}{}{}", describePlace(), fieldPath, fieldPath.empty() ? "" : ": ", outcome.Message());
}

void Reader::Expected(std::string_view what, const Value& found)
{
    Fail("expected {}, found {}", what, found.Describe());
}

void Reader::Missing(std::string_view key)
{
    // Optional opens no Step for an absent entry, so the key is added here for the message to name
    // it.
    const Step step(*this, key);
    Fail("this field is required");
}

std::unique_ptr<Authored> Reader::ReadInstance(const Value& value, const ClassInfo& fallback, const Cast& cast)
{
    // A class with a notation of its own may use capitalised words that are not classes.
    const std::string_view named = value.ClassName();
    const bool isFallback = named.empty() || named == fallback.Name() || fallback.GetFields().HasOwnNotation();
    const ClassInfo* info = isFallback ? &fallback : Use<ClassRegistry>().Find(named);
    if (!info) {
        Fail("unknown class {}", named);
        return nullptr;
    }
    std::unique_ptr<Authored> instance = info->Create();
    if (!instance || !instance->As(cast)) {
        Expected("a kind of " + fallback.Name(), value);
        return nullptr;
    }
    const bool isAsset = instance->As<Asset>() != nullptr;
    // The cast to void* gives the address of the complete object, which can differ from that of
    // its Authored part.
    info->GetFields().Read(dynamic_cast<void*>(instance.get()), value, *this, isAsset ? "name" : "");
    if (status)
        Report(instance->Validate());
    // The status belongs to the whole Reader, so a fault from an earlier object also gives null
    // here.
    return status ? std::move(instance) : nullptr;
}

Authored* Copier::CopyOf(Lifetime original) const
{
    const auto found = copies.find(original.Key());
    return found == copies.end() ? nullptr : found->second;
}

void Copier::CopyFields(Authored& to, const Authored& from)
{
    // The field list comes from `from` alone, so `to` must be of the same class.
    from.GetClass()->GetFields().Copy(dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from), *this);
}

std::unique_ptr<Authored> Copier::Clone(const Authored& original)
{
    Assert(original.GetClass() != nullptr, "only what its ClassInfo has made can be cloned");
    std::unique_ptr<Authored> copy = original.GetClass()->Create();
    // The copy is not entered in the map; a caller that wants CopyOf to find it must call Map.
    CopyFields(*copy, original);
    return copy;
}

} // namespace engine
