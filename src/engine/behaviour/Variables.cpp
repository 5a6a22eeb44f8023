/*
 * Reads the declared variables of a tree from content, and lets a task use an object variable as a
 * transform.
 */
#include "engine/behaviour/Variables.h"

namespace engine {
namespace {

// The order must match `blanks` below, which is indexed by it: Float is 2 and picks 0.0f.
enum class Kind { Bool, Int, Float, Vector, Text, Object };

} // namespace

void Variables::Slot::FromContent(const Value& content, Reader& reader)
{
    const Table* table = content.AsTable();
    if (table && table->items.size() != 2)
        return reader.Expected("a kind, or a kind and a first value", content);
    Kind kind = Kind::Bool;
    reader.Read(table ? table->items[0] : content, kind);
    const std::array<decltype(value), 6> blanks{false, 0, 0.0f, Vector3{}, OptionalText{}, Ref<Object>{}};
    if (reader.GetStatus())
        value = blanks[static_cast<std::size_t>(kind)];
    // The blank has already fixed the type, so { "Float", 0.2 } reads its second item as a float.
    if (table)
        std::visit([&](auto& first) { reader.Read(table->items[1], first); }, value);
}

Transform* TransformVariable::Get() const
{
    const Object* object = ObjectVariable::Get();
    return object ? &object->GetTransform() : nullptr;
}

void TransformVariable::Set(Transform* transform)
{
    ObjectVariable::Set(transform ? &transform->GetObject() : nullptr);
}

} // namespace engine
