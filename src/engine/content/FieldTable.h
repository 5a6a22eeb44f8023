#pragma once

#include "engine/content/Reader.h"
#include "engine/core/FunctionRef.h"

#include <array>

namespace engine {

/// A Codec without its type. See TypeOf.
struct ValueType {
    void (*read)(void* into, const Value&, Reader&);
    void (*copy)(void* to, const void* from, Copier&);
    const std::type_info& type;
};

/// One field of one instance.
struct FieldAccess {
    std::string_view name;
    void* address = nullptr;
    const ValueType* type = nullptr;

    /// Null when there is no such field, or when it has another type.
    template <class T>
    T* As() const
    {
        return type && type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// The fields and operations that one class declared through Fields, and those of its bases.
/// `instance` always points to that very class.
class FieldTable {
public:
    /// The bytes of a pointer to a member.
    using Member = std::array<char, 2 * sizeof(void*)>;

    struct Field {
        std::string_view name;
        const ValueType* type;
        void* (*locate)(void* instance, const Member&);
        Member member;
        bool required;
    };

    struct Operation {
        std::string_view name;
        /// Both are null for an operation without an argument.
        const ValueType* argumentType;
        std::shared_ptr<void> (*makeArgument)();
        void (*invoke)(void* instance, const Member&, const void* argument);
        Member member;
    };

    struct BoundOperation {
        const Operation* operation = nullptr;
        void* instance = nullptr;
    };

    struct Base {
        const FieldTable* table;
        void* (*upcast)(void* instance);
    };

    using Notation = void (*)(void* instance, const Value&, Reader&);

    FieldTable();
    ~FieldTable();
    FieldTable(FieldTable&&) noexcept;

    void Add(const Field& field);
    void Add(const Operation& operation);
    void Add(const Base& base);
    /// Names the field that takes a table's positional values.
    void SetItemsField(std::string_view name) { itemsField = name; }
    void SetNotation(Notation read) { notation = read; }
    bool HasOwnNotation() const { return notation != nullptr; }

    /// `spareKey` is an entry that the caller reads, and that is therefore not unknown.
    void Read(void* instance, const Value& value, Reader& reader, std::string_view spareKey = {}) const;
    void Copy(void* to, const void* from, Copier& copier) const;
    void ForEach(void* instance, FunctionRef<void(const Field&, void* address)> visit) const;
    BoundOperation FindOperation(void* instance, std::string_view name) const;

private:
    std::string_view findItemsField() const;

    std::vector<Base> bases;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::string_view itemsField;
    Notation notation = nullptr;
};

/// A declared field by its name. Call OnFieldChanged after writing to it.
FieldAccess FindField(Authored& instance, std::string_view name);
void ForEachField(Authored& instance, FunctionRef<void(const FieldAccess&)> visit);

} // namespace engine
