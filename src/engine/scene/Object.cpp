/*
 * Creates, copies, switches, moves and destroys objects by way of the Stage service. New objects
 * are built and posed first and only then pass through Appear, so that components do not wake at a
 * provisional place. Delayed destruction goes through the Scheduler and ends in the ordinary
 * Destroy.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// The last step for a new object: refreshes its active state, then tells the parent about its new
// child.
Object& Appear(Object& object)
{
    Stage& stage = Use<Stage>();
    stage.Refresh(object);
    stage.NotifyChildrenChanged(object.GetTransform().Parent());
    return object;
}

} // namespace

// Both are defined here because the header knows Component only as an incomplete type, which the
// vector of unique_ptr cannot destroy.
Object::Object() = default;
Object::~Object() = default;

void Object::SetActive(bool on)
{
    if (std::exchange(activeSelf, on) != on)
        Use<Stage>().Refresh(*this);
}

bool Object::IsTemplate() const
{
    return scene->GetState() == Scene::State::Library;
}

Component& Object::attach(const ClassInfo& info)
{
    Assert(GetLifetime().IsAlive(), "a destroyed object takes no components");
    return Use<Stage>().Attach(*this, info);
}

void Object::bringToLife(Component& component)
{
    Use<Stage>().Release(component);
}

Object& CreateObject(std::string name, Transform* parent)
{
    Stage& stage = Use<Stage>();
    // A parent decides the scene; only an object without one goes to the active scene.
    return Appear(stage.Create(std::move(name), parent ? parent->GetObject().GetScene() : stage.ActiveScene(), parent));
}

Object& Instantiate(const SceneItem& original, Transform* parent, Keep keep)
{
    Object& copy = Use<Stage>().Copy(original.GetObject(), parent);
    if (keep == Keep::WorldPose) {
        const Transform& from = original.GetTransform();
        Transform& to = copy.GetTransform();
        to.SetPose(from.Position(), from.Rotation());
        // With a local scale of one, `to.WorldScale()` shows what the new parents alone
        // contribute, which Unscale needs to find the local scale that keeps the original's size.
        to.SetLocalScale(Vector3::One);
        to.SetLocalScale(Unscale(from.WorldScale(), to.WorldScale()));
    }
    return Appear(copy);
}

Object& Instantiate(const SceneItem& original, Vector3 position, const Quaternion& rotation, Transform* parent)
{
    Object& copy = Use<Stage>().Copy(original.GetObject(), parent);
    copy.GetTransform().SetPose(position, rotation);
    return Appear(copy);
}

void Destroy(SceneItem* item)
{
    if (item)
        Destroy(*item);
}

void Destroy(SceneItem& item)
{
    Use<Stage>().Doom(item);
}

void DestroyAfter(SceneItem& item, float seconds)
{
    // The lambda holds a bare reference, so it may only run while the item exists.
    Use<Scheduler>().CallAfter(&item, seconds, [&item] { Destroy(item); });
}

void DestroyNow(SceneItem* item)
{
    Use<Stage>().DestroyNow({item});
}

void DestroyNow(SceneItem& item)
{
    DestroyNow(&item);
}

bool IsMarkedForDestruction(const SceneItem& item)
{
    // Climbs to the root, since an item goes down with any of its ancestors. A component also
    // counts as marked when its object is.
    const Transform* parent = item.GetTransform().Parent();
    const SceneItem& object = item.GetObject();
    return item.fate != SceneItem::Fate::Living || object.fate != SceneItem::Fate::Living ||
           (parent && IsMarkedForDestruction(*parent));
}

void KeepAcrossScenes(SceneItem& item)
{
    Stage& stage = Use<Stage>();
    // Only roots are moved, so an item deep in a tree takes its ancestors and siblings along.
    Transform& root = item.GetTransform().Root();
    if (stage.IsTearingDown() || root.GetObject().IsTemplate() || !stage.CanMove(root, nullptr))
        return;
    stage.Move(root, nullptr, stage.KeptScene());
    stage.Reordered(root);
}

} // namespace engine
