/*
 * Reads, copies and lists the declared fields of an instance known only by a void pointer. ForEach
 * is the shared path: it visits the bases first and then the class's own fields, and hands out the
 * address of each. Read, Copy and ForEachField build on it. Operations are searched the other way
 * round, the class before its bases, so that a derived class can replace an operation by name.
 */
#include "engine/content/FieldTable.h"

namespace engine {

FieldTable::FieldTable() = default;
FieldTable::~FieldTable() = default;
FieldTable::FieldTable(FieldTable&&) noexcept = default;

void FieldTable::Add(const Field& field)
{
    fields.push_back(field);
}

void FieldTable::Add(const Operation& operation)
{
    operations.push_back(operation);
}

void FieldTable::Add(const Base& base)
{
    bases.push_back(base);
}

void FieldTable::Read(void* instance, const Value& value, Reader& reader, std::string_view spareKey) const
{
    // A notation takes over completely: the checks for unknown and required fields below do not
    // apply to it.
    if (notation)
        return notation(instance, value, reader);
    const Table* table = value.AsTable();
    if (!table)
        return reader.Expected("a table", value);

    // All names are checked before the first field is written, so a misspelt one leaves the
    // instance untouched.
    for (const Table::Entry& entry : table->entries) {
        bool known = entry.key == spareKey;
        ForEach(instance, [&](const Field& field, void*) { known = known || field.name == entry.key; });
        if (!known) {
            const Reader::Step step(reader, entry.key);
            return reader.Fail("unknown field");
        }
    }

    const std::string_view takesItems = findItemsField();
    if (takesItems.empty() && !table->items.empty())
        return reader.Fail("expected named fields only, found {}", table->items.front().Describe());

    ForEach(instance, [&](const Field& field, void* address) {
        if (field.name == takesItems && !table->items.empty()) {
            // Wraps the positional values in a table of their own, so that the field's codec sees
            // a list without named entries. The table lives only for this read.
            const Table items{table->items};
            field.type->read(address, Value(&items), reader);
        } else if (const Value& entry = value[field.name]; !entry.IsNil()) {
            const Reader::Step step(reader, field.name);
            field.type->read(address, entry, reader);
        } else if (field.required) {
            reader.Missing(field.name);
        }
    });
}

void FieldTable::Copy(void* to, const void* from, Copier& copier) const
{
    // Both are of one class, so a field lies equally far into each.
    ForEach(to, [&](const Field& field, void* address) {
        // ForEach gives an address in one instance only. A field 16 bytes into `to` is therefore
        // taken from 16 bytes into `from`.
        const std::ptrdiff_t offset = static_cast<char*>(address) - static_cast<char*>(to);
        field.type->copy(address, static_cast<const char*>(from) + offset, copier);
    });
}

void FieldTable::ForEach(void* instance, FunctionRef<void(const Field&, void*)> visit) const
{
    // The pointer must be converted for each base, since with several bases a base part need not
    // begin where the whole object does.
    for (const Base& base : bases)
        base.table->ForEach(base.upcast(instance), visit);
    for (const Field& field : fields)
        visit(field, field.locate(instance, field.member));
}

FieldTable::BoundOperation FieldTable::FindOperation(void* instance, std::string_view name) const
{
    for (const Operation& operation : operations)
        if (operation.name == name)
            return {&operation, instance};
    // The result carries the converted pointer, because invoke expects an instance of the class
    // that declared the operation.
    for (const Base& base : bases)
        if (const BoundOperation found = base.table->FindOperation(base.upcast(instance), name); found.operation)
            return found;
    return {};
}

std::string_view FieldTable::findItemsField() const
{
    // The class's own choice comes first, then that of the first base that has one.
    std::string_view name = itemsField;
    for (const Base& base : bases)
        if (name.empty())
            name = base.table->findItemsField();
    return name;
}

FieldAccess FindField(Authored& instance, std::string_view name)
{
    FieldAccess found;
    // The walk goes on after a match, so when a class declares a name that its base also has, the
    // class's own field wins.
    ForEachField(instance, [&](const FieldAccess& field) {
        if (field.name == name)
            found = field;
    });
    return found;
}

void ForEachField(Authored& instance, FunctionRef<void(const FieldAccess&)> visit)
{
    // An instance without a class has no fields to visit, and FindField then gives an access with
    // a null address.
    if (const ClassInfo* info = instance.GetClass()) {
        // The cast to void gives the start of the complete object, which the table's functions
        // expect. The Authored part may lie elsewhere in it.
        info->GetFields().ForEach(dynamic_cast<void*>(&instance), [&](const FieldTable::Field& field, void* address) {
            visit({field.name, address, field.type});
        });
    }
}

} // namespace engine
