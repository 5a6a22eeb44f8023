/*
 * Binds an animation channel to the live property it names and writes four-number values there.
 * Bind finds the object and keeps the property's present value in rest; for a field, bindField
 * looks up the component and the address. Write then skips repeats and passes the value to the
 * property's setter, or through the stored address. widen and narrow convert between the
 * property's own type and Vector4.
 */
#include "engine/animation/AnimationTarget.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Property = AnimationChannel::Property;

Vector4 widen(bool flag)
{
    return {flag ? 1.0f : 0.0f};
}

/// Floats, vectors, colours and quaternions are all one to four floats in a row.
template <class T>
Vector4 widen(const T& value)
{
    // Starts at zero, so that numbers the type lacks are 0: the Vector2 (3, 5) becomes (3, 5, 0,
    // 0).
    std::array<float, 4> numbers{};
    std::memcpy(numbers.data(), &value, sizeof value);
    return std::bit_cast<Vector4>(numbers);
}

template <class T>
T narrow(Vector4 value)
{
    if constexpr (std::is_same_v<T, bool>) {
        // A flag may arrive as a fraction when values are mixed: 0.6 is on, while exactly 0.5 is
        // off.
        return value.x > 0.5f;
    } else {
        // T is a float, or a vector or colour of them; with a float the division gives 1.
        std::array<float, sizeof(T) / sizeof(float)> numbers; // NOLINT(bugprone-sizeof-expression)
        std::memcpy(numbers.data(), &value, sizeof numbers);
        return std::bit_cast<T>(numbers);
    }
}

} // namespace

Transform* FindAnimated(Transform& root, std::string_view name)
{
    if (name == ".")
        return &root;
    // A direct match from the root wins over a descendant of the same name elsewhere below it.
    Transform* child = root.FindChild(name);
    return child ? child : root.FindDescendant(name);
}

Result<AnimationTarget> AnimationTarget::Bind(const AnimationChannel& channel, Transform& root)
{
    Transform* transform = FindAnimated(root, channel.object);
    if (!transform)
        return Fail("there is no object \"{}\" to animate", channel.object);
    AnimationTarget target;
    target.item = transform;
    target.property = channel.property;
    switch (channel.property) {
    case Property::Position: target.rest = widen(transform->LocalPosition()); break;
    case Property::Rotation: target.rest = widen(transform->LocalRotation()); break;
    case Property::Scale: target.rest = widen(transform->LocalScale()); break;
    case Property::Active: target.rest = widen(transform->GetObject().IsActiveSelf()); break;
    case Property::Field:
        // bindField replaces item with the component that owns the field.
        if (const Status bound = target.bindField(channel, transform->GetObject()); !bound)
            return bound.GetError();
    }
    return target;
}

Status AnimationTarget::bindField(const AnimationChannel& channel, const Object& object)
{
    const auto components = object.Components();
    const auto found = std::ranges::find_if(
        components, [&](const auto& component) { return component->GetClass()->Name() == channel.component; });
    if (found == components.end())
        return Fail("\"{}\" has no {} to animate", channel.object, channel.component);
    Component& component = **found;
    item = &component;
    // Tested before the declared fields, so this name means the component's own switch. No address
    // is stored, and writeField calls SetEnabled when it holds no pointer.
    if (channel.field == "enabled") {
        rest = widen(component.IsEnabled());
        return {};
    }

    const FieldAccess access = FindField(component, channel.field);
    // Keeps the address and the present value if the field has this type. The chain below stops at
    // the first type that fits.
    const auto take = [&]<class T>(T* address) {
        if (address) {
            field = address;
            rest = widen(*address);
        }
        return address != nullptr;
    };
    if (take(access.As<float>()) || take(access.As<Vector2>()) || take(access.As<Vector3>()) ||
        take(access.As<Vector4>()) || take(access.As<Color>()) || take(access.As<bool>()))
        return {};
    return Fail("{} has no number, vector, colour or flag \"{}\" to animate", channel.component, channel.field);
}

bool AnimationTarget::IsUnder(const Transform& ancestor) const
{
    return item && item->GetTransform().IsChildOf(ancestor);
}

void AnimationTarget::Write(Vector4 value)
{
    // An equal value is not written again, which spares the setters and OnFieldChanged. A change
    // made elsewhere in the meantime therefore stays until a different value arrives.
    if (written == value || !item)
        return;
    written = value;
    switch (property) {
    case Property::Position: return item->GetTransform().SetLocalPosition(value.Xyz());
    // The four numbers are taken as a quaternion, as in rest, so a key's Euler angles must be
    // converted before they get here.
    case Property::Rotation: return item->GetTransform().SetLocalRotation(narrow<Quaternion>(value));
    case Property::Scale: return item->GetTransform().SetLocalScale(value.Xyz());
    case Property::Active: return item->GetObject().SetActive(narrow<bool>(value));
    case Property::Field: return writeField(value);
    }
}

void AnimationTarget::writeField(Vector4 value) const
{
    // The cast holds because Property::Field is bound only through bindField, which put a
    // Component in item.
    auto& component = static_cast<Component&>(*item);
    std::visit(
        [&]<class Address>(Address address) {
            if constexpr (std::is_pointer_v<Address>) {
                *address = narrow<std::remove_pointer_t<Address>>(value);
                // The store above goes straight to memory, so the component has to be told of the
                // change.
                component.OnFieldChanged();
            } else {
                component.SetEnabled(narrow<bool>(value));
            }
        },
        field);
}

} // namespace engine
