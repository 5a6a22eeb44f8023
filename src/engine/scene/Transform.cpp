#include "engine/scene/Transform.h"

#include "engine/core/Lists.h"
#include "engine/scene/Stage.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 position)
{
    if (std::exchange(localPosition, position) != position)
        invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    if (rotation == localRotation)
        return;
    // Products drift off unit length very slowly, so most of them can skip the square root.
    localRotation = std::abs(Dot(rotation, rotation) - 1) < 5e-7f ? rotation : rotation.Normalized();
    invalidate();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (std::exchange(localScale, scale) != scale)
        invalidate();
}

Vector3 Transform::WorldScale() const
{
    const auto& columns = LocalToWorld().columns;
    return {Dot(columns[0].Xyz(), Right()), Dot(columns[1].Xyz(), Up()), Dot(columns[2].Xyz(), Forward())};
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation)
{
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(Vector3 position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vector3 offset, Space space)
{
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Quaternion& turn, Space space)
{
    if (space == Space::Local)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    if (const Vector3 direction = (point - Position()).Normalized(); direction != Vector3::Zero)
        SetRotation(Quaternion::LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    if (parent)
        point = parent->InverseTransformPoint(point);
    return Unscale(localRotation.Inverse() * (point - localPosition), localScale);
}

Transform& Transform::Root()
{
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, Keep keep)
{
    Stage& stage = Use<Stage>();
    if (newParent == parent || !stage.CanMove(*this, newParent))
        return;
    if (newParent && newParent->IsChildOf(*this))
        return Log::Error("{} cannot become a child of {}, which lies inside it", Path(), newParent->Path());

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Transform* formerParent = parent;
    stage.Move(*this, newParent, (newParent ? newParent : this)->GetObject().GetScene());
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // An axis that the parent has scaled to nothing keeps its scale, ready for when the parent grows again.
        const Vector3 reached = WorldScale();
        Vector3 corrected = localScale;
        for (int axis = 0; axis < 3; ++axis)
            if (reached[axis] != 0 && !Approximately(reached[axis], scale[axis]))
                corrected[axis] *= scale[axis] / reached[axis];
        SetLocalScale(corrected);
    }
    stage.Moved(*this, formerParent);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform& Transform::Child(int index) const
{
    Assert(IsIndex(children, index), "no child has this index");
    return *children[static_cast<std::size_t>(index)];
}

Transform* Transform::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](Transform* node) {
        return node && slash != std::string_view::npos ? node->FindChild(path.substr(slash + 1)) : node;
    };
    if (step == "." || step == "..")
        return follow(step == "." ? &GetTransform() : parent);
    for (Transform* child : children)
        if (child->Name() == step)
            if (Transform* found = follow(child))
                return found;
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const
{
    for (Transform* child : children)
        if (Transform* found = child->Name() == name ? child : child->FindDescendant(name))
            return found;
    return nullptr;
}

int Transform::SiblingIndex() const
{
    return IndexOf(siblings(), this);
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>& list = siblings();
    const int from = SiblingIndex();
    if (from < 0 || from == (index = std::clamp(index, 0, Count(list) - 1)))
        return;
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, this);
    Use<Stage>().Reordered(*this);
}

void Transform::refresh() const
{
    const Matrix4 local = Matrix4::Compose(localPosition, localRotation, localScale);
    if (parent) {
        const auto& [right, up, forward, origin] = parent->LocalToWorld().columns;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector4& column = local.columns[i];
            localToWorld.columns[i] = right * column.x + up * column.y + forward * column.z;
        }
        localToWorld.columns[3] = localToWorld.columns[3] + origin;
        worldRotation = parent->worldRotation * localRotation;
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    ++poseVersion;
    stale = false;
}

void Transform::invalidate()
{
    if (std::exchange(stale, true))
        return;
    for (Transform* child : children)
        child->invalidate();
}

std::vector<Transform*>& Transform::siblings() const
{
    return parent ? parent->children : GetObject().GetScene().roots;
}

} // namespace engine
