#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct Table;

/// One piece of content as its file described it: nothing, a flag, a number, a text or a table.
class Value {
public:
    Value() = default;
    explicit Value(bool flag) : data(flag) {}
    explicit Value(double number) : data(number) {}
    explicit Value(std::string text) : data(std::move(text)) {}
    explicit Value(const Table* table) : data(table) {}

    bool IsNil() const { return data.index() == 0; }
    /// Each is null when the value is of another kind.
    const bool* AsFlag() const { return std::get_if<bool>(&data); }
    const double* AsNumber() const { return std::get_if<double>(&data); }
    const std::string* AsText() const { return std::get_if<std::string>(&data); }
    const Table* AsTable() const;

    /// An entry of a table; nil when there is none, or when this is no table.
    const Value& operator[](std::string_view key) const;
    /// The "Name" of a table that was written as `Name { ... }`; else empty.
    std::string_view ClassName() const;
    /// For error messages: `the text "fast"`, `a table`.
    std::string Describe() const;

private:
    std::variant<std::monostate, bool, double, std::string, const Table*> data;
};

/// A table that the file mentions twice is one Table, so its address is its identity.
struct Table {
    struct Entry {
        std::string key;
        Value value;
    };

    /// The positional values in their order, without gaps.
    std::vector<Value> items;
    /// The named values, sorted by key; the class name stands apart.
    std::vector<Entry> entries;
    std::string className;
};

/// What one content file returned. It owns all of its tables.
struct Document {
    std::string fileName;
    Value root;
    std::deque<Table> tables;
};

} // namespace engine
