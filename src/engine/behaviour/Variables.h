#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A text that may be missing, which is not the same as empty.
using OptionalText = std::optional<std::string>;

/// The named values of one tree. In content each has a kind, and may have a first value:
/// `{ target = "Object", arrivalDistance = { "Float", 0.2 } }`. The kinds are Bool, Int, Float, Vector, Text and
/// Object.
class Variables {
public:
    struct Slot {
        std::variant<bool, int, float, Vector3, OptionalText, Ref<Object>> value;

        void FromContent(const Value& content, Reader& reader);
    };

    /// Null when there is no variable of that name and type. The address lasts as long as these variables do.
    template <class T>
    T* Find(std::string_view name)
    {
        const auto found = slots.find(name);
        return found == slots.end() ? nullptr : std::get_if<T>(&found->second.value);
    }

    void FromContent(const Value& content, Reader& reader) { reader.Read(content, slots); }

private:
    std::map<std::string, Slot, std::less<>> slots;
};

/// A task's input or output. Content binds it to one of the tree's variables with "$name", or gives it a constant.
template <class T>
class Variable {
public:
    Variable() = default;
    Variable(T constant) : own(std::move(constant)) {}

    const T& Get() const { return shared ? *shared : own; }
    void Set(T value) { (shared ? *shared : own) = std::move(value); }

    Status BindTo(Variables& variables)
    {
        if (!name.empty() && !(shared = variables.Find<T>(name)))
            return Fail("the tree has no variable \"{}\" of the right kind", name);
        return {};
    }

    void FromContent(const Value& content, Reader& reader)
    {
        if (const std::string* text = content.AsText(); text && text->size() > 1 && text->starts_with('$'))
            name = text->substr(1);
        else
            reader.Read(content, own);
    }

private:
    T own{};
    T* shared = nullptr;
    std::string name;
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using VectorVariable = Variable<Vector3>;
using TextVariable = Variable<OptionalText>;
using ObjectVariable = Variable<Ref<Object>>;

/// An Object variable, seen as its transform.
class TransformVariable : public ObjectVariable {
public:
    Transform* Get() const;
    void Set(Transform* transform);
};

} // namespace engine
