#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// A channel, bound to the transform, object or field that it names. Its values are four numbers: a rotation's are
/// those of its quaternion. One that is unbound, or whose object is gone, takes writes and does nothing.
class AnimationTarget {
public:
    static Result<AnimationTarget> Bind(const AnimationChannel& channel, Transform& root);

    /// The value that it had when it was bound.
    Vector4 Rest() const { return rest; }
    bool IsUnder(const Transform& ancestor) const;
    /// Touches the object only when the value differs from the last one written.
    void Write(Vector4 value);

private:
    using Field = std::variant<std::monostate, float*, Vector2*, Vector3*, Vector4*, Color*, bool*>;

    Status bindField(const AnimationChannel& channel, const Object& object);
    void writeField(Vector4 value) const;

    Ref<SceneItem> item;
    AnimationChannel::Property property = AnimationChannel::Property::Field;
    Field field; ///< Empty for a component's enabled flag.
    Vector4 rest;
    std::optional<Vector4> written;
};

/// The object that a channel or a mask names, or null.
Transform* FindAnimated(Transform& root, std::string_view name);

} // namespace engine
