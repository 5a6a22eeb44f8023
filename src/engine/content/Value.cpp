/*
 * Looks into a Value without ever failing: a wrong kind or a missing key gives null, nil or an
 * empty name, so lookups can be chained and checked once at the end.
 */
#include "engine/content/Value.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

const Table* Value::AsTable() const
{
    const auto* table = std::get_if<const Table*>(&data);
    return table ? *table : nullptr;
}

const Value& Value::operator[](std::string_view key) const
{
    static const Value nil;
    const Table* table = AsTable();
    if (!table)
        return nil;
    // The binary search relies on the entries being sorted by key. It stops at the first key not
    // less than the wanted one, so looking for "b" among "a" and "c" lands on "c", and the
    // comparison below turns that into nil.
    const auto found = std::ranges::lower_bound(table->entries, key, std::less<>(), &Table::Entry::key);
    return found != table->entries.end() && found->key == key ? found->value : nil;
}

std::string_view Value::ClassName() const
{
    const Table* table = AsTable();
    return table ? std::string_view(table->className) : std::string_view();
}

std::string Value::Describe() const
{
    if (const bool* flag = AsFlag())
        return *flag ? "true" : "false";
    if (const double* number = AsNumber())
        return fmt::format("the number {}", *number);
    if (const std::string* text = AsText())
        return fmt::format("the text \"{}\"", *text);
    if (IsNil())
        return "nothing";
    return ClassName().empty() ? "a table" : fmt::format("a table of class {}", ClassName());
}

} // namespace engine
