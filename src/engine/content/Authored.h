#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Result.h"

#include <limits>
#include <memory>
#include <typeinfo>

namespace engine {

class Authored;
class FieldTable;

template <class T>
class Fields;

/// A dynamic_cast from Authored to one class or interface, in a form that can be passed around and remembered.
struct Cast {
    std::size_t index;
    const std::type_info& type;
    void* (*apply)(Authored*);

    static std::size_t NextIndex();
};

template <class T>
const Cast& CastTo()
{
    static const Cast cast{Cast::NextIndex(), typeid(T),
                           [](Authored* from) -> void* { return dynamic_cast<T*>(from); }};
    return cast;
}

/// What is known at run time of a class that content can name. See ClassOf.
class ClassInfo {
public:
    using Factory = std::unique_ptr<Authored> (*)();

    ClassInfo(const std::type_info& type, const FieldTable& fields, Factory factory, std::optional<unsigned> callbacks);

    const std::string& Name() const { return name; }
    const FieldTable& GetFields() const { return fields; }
    /// Counts the classes from 0.
    std::size_t Index() const { return index; }
    /// A concrete one, that is.
    bool IsComponent() const { return callbacks.has_value(); }
    /// For a component, the Callback bits of those that it overrides.
    unsigned Callbacks() const { return *callbacks; }
    /// Null for an abstract class.
    std::unique_ptr<Authored> Create() const;
    /// Whether the cast has been tried on this class and found no way there.
    bool RulesOut(const Cast& cast) const
    {
        return cast.index < castOffsets.size() && castOffsets[cast.index] == Unrelated;
    }

private:
    friend class Authored;

    static constexpr std::ptrdiff_t Untried = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t Unrelated = Untried - 1;

    std::string name;
    const FieldTable& fields;
    Factory factory;
    std::optional<unsigned> callbacks;
    std::size_t index;
    /// For each Cast that was tried, how far it moves a pointer.
    mutable std::vector<std::ptrdiff_t> castOffsets;
};

/// Base of what content builds by class name: components, assets, and parts that those own through a unique_ptr.
/// A class declares its fields in `static void Describe(Fields<Class>&)`; see Fields.
class Authored : public Tracked {
public:
    /// Null for an asset that was constructed in code.
    const ClassInfo* GetClass() const { return classInfo; }

    /// Runs once when all of a file's fields are read. An error here fails the load, and names file and object.
    virtual Status Validate() const { return {}; }
    /// Runs after something, an animator for one, has written to a field by its name.
    virtual void OnFieldChanged() {}

    /// Like dynamic_cast, at the cost of a table look-up. Searches make this call for every component that they pass,
    /// so the look-up of a cast that the class has answered before stays inline.
    void* As(const Cast& cast)
    {
        if (classInfo && cast.index < classInfo->castOffsets.size()) {
            const std::ptrdiff_t offset = classInfo->castOffsets[cast.index];
            if (offset == ClassInfo::Unrelated)
                return nullptr;
            if (offset != ClassInfo::Untried)
                return reinterpret_cast<char*>(this) + offset;
        }
        return firstAs(cast);
    }
    template <class T>
    T* As()
    {
        return static_cast<T*>(As(CastTo<T>()));
    }

private:
    friend class ClassInfo;

    /// Tries the cast, and for a class read from content remembers the answer.
    void* firstAs(const Cast& cast);

    const ClassInfo* classInfo = nullptr;
};

} // namespace engine
