#pragma once

#include "engine/animation/Ease.h"
#include "engine/content/Fields.h"

namespace engine {

/// One property of one object, by name.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale, Active, Field };

    std::string object; ///< "." for the animator's own, else a path from it or the name of any descendant.
    Property property = Property::Position;
    std::string component; ///< The class name, for a field.
    std::string field;

    bool operator==(const AnimationChannel&) const = default;
};

/// The keys of one channel. Every value is four numbers: a rotation's are Euler angles, and a flag's 0 or 1.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vector4 value;
        Vector4 slope;
        std::optional<Ease> ease; ///< Of the way to this key; without one the way is smooth through the keys.
    };

    AnimationChannel channel;
    bool relative = false; ///< Adds to the pose that the object was found in.
    bool stepped = false;
    std::vector<Key> keys;

    Vector4 Sample(float time) const;
};

/// Keyed values for the objects under an animator. docs/animation.md has the notation.
///
///     AnimationClip { loop = true, tracks = {
///         Arm = { rotation = { {0, {30, 0, 0}}, {0.5, {-30, 0, 0}}, {1, {30, 0, 0}} } },
///     } }
class AnimationClip : public Asset {
public:
    /// Seconds; more than 0.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    /// The root motion: metres a second along the animated object's own axes.
    Vector3 Velocity() const { return velocity; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks; }

    void FromContent(const Value& value, Reader& reader);

private:
    std::vector<AnimationTrack> tracks;
    Vector3 velocity;
    float length = 0;
    bool loop = false;
};

} // namespace engine
