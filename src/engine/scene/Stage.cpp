#include "engine/scene/Stage.h"

#include "engine/core/Lists.h"

namespace engine {

Scene::~Scene()
{
    if (!roots.empty())
        Use<Stage>().DestroyNow({roots.begin(), roots.end()});
}

Stage::Stage()
    : scenes{std::make_shared<Scene>("", Scene::State::Loaded), std::make_shared<Scene>("", Scene::State::Loaded)}
{
}

Stage::~Stage()
{
    // The services that ended before us have let go of their templates.
    Close(std::vector(scenes));
    FreeDestroyed();
}

Object& Stage::Create(std::string name, Scene& scene, Transform* parent)
{
    Object& object = *objects.emplace_back(new Object); // Its constructor is ours alone.
    object.storageIndex = objects.size() - 1;
    object.name = std::move(name);
    for (SceneItem* item : std::initializer_list<SceneItem*>{&object, &object.transform}) {
        item->ownObject = &object;
        item->ownTransform = &object.transform;
        item->instanceId = ++lastInstanceId;
    }
    link(object.transform, parent, scene);
    return object;
}

Component& Stage::Attach(Object& object, const ClassInfo& info)
{
    std::unique_ptr<Authored> made = info.Create();
    Assert(made && made->As<Component>(), "only a concrete component can be added to an object");
    Component& component = *object.components.emplace_back(static_cast<Component*>(made.release()));
    object.componentClasses.push_back(&info);
    component.ownObject = &object;
    component.ownTransform = &object.transform;
    component.instanceId = ++lastInstanceId;
    component.held = true;
    index.Add(component);
    return component;
}

void Stage::Release(Component& component)
{
    component.held = false;
    Sync(component);
}

Object& Stage::Copy(const Object& original, Transform* parent)
{
    // The copy is linked in last, since its parent may lie inside the original.
    Scene& scene = parent ? parent->GetObject().GetScene() : ActiveScene();
    Copier copier;
    Object& copy = copyTree(original, scene, nullptr, copier);

    const std::size_t begin = snapshots.size();
    snapshotTree(original.transform);
    drain(begin, [&](const Component& component) {
        if (Authored* twin = copier.CopyOf(component.GetLifetime()))
            copier.CopyFields(*twin, component);
    });
    if (parent)
        Move(copy.transform, parent, scene);
    return copy;
}

Object& Stage::copyTree(const Object& original, Scene& scene, Transform* parent, Copier& copier)
{
    Object& copy = Create(original.name, scene, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.templates = original.IsTemplate() ? original.scene->shared_from_this() : original.templates;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    copier.Map(original, copy);
    copier.Map(original.transform, copy.transform);

    for (const std::unique_ptr<Component>& component : original.components) {
        if (component->fate != SceneItem::Fate::Living)
            continue;
        Component& twin = Attach(copy, *component->GetClass());
        twin.enabledFlag = component->enabledFlag;
        twin.held = false;
        copier.Map(*component, twin);
    }
    for (const Transform* child : original.transform.children)
        if (child->GetObject().fate == SceneItem::Fate::Living)
            copyTree(child->GetObject(), scene, &copy.transform, copier);
    return copy;
}

void Stage::Refresh(std::span<Transform* const> roots)
{
    const std::size_t begin = snapshots.size();
    for (const Transform* root : roots) {
        Object& object = root->GetObject();
        updateActive(object,
                     root->parent ? root->parent->GetObject().active : object.scene->state == Scene::State::Loaded);
    }
    drain(begin, [this](Component& component) { Sync(component); });
}

void Stage::Refresh(Object& object)
{
    Transform* const root = &object.transform;
    if (object.GetLifetime().IsAlive())
        Refresh({&root, 1});
}

void Stage::updateActive(Object& object, bool parentActive)
{
    const bool active = parentActive && object.activeSelf && object.fate < SceneItem::Fate::Disabling;
    if (active == std::exchange(object.active, active))
        return;
    snapshotOwn(object.transform);
    for (const Transform* child : object.transform.children)
        updateActive(child->GetObject(), active);
}

void Stage::Sync(Component& component)
{
    if (component.held)
        return;
    const auto isLive = [&] { return component.GetObject().active && component.fate < SceneItem::Fate::Disabling; };
    if (isLive() && !std::exchange(component.woken, true)) {
        component.held = true;
        component.OnWake();
        component.held = false;
    }
    if (!isLive())
        component.StopAllRoutines();

    const bool running = isLive() && component.enabledFlag;
    if (running == std::exchange(component.running, running))
        return;
    if (running) {
        calls.NoteEnabled(component);
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

bool Stage::CanMove(const Transform& node, const Transform* parent) const
{
    const auto isGone = [](const Transform& t) { return t.GetObject().fate == SceneItem::Fate::Destroying; };
    return !isGone(node) && !(parent && isGone(*parent));
}

void Stage::Move(Transform& node, Transform* parent, Scene& scene)
{
    RemoveFirst(node.siblings(), &node);
    link(node, parent, scene);
    node.invalidate();
}

void Stage::link(Transform& node, Transform* parent, Scene& scene)
{
    node.parent = parent;
    setScene(node, scene);
    node.siblings().push_back(&node);
}

void Stage::setScene(Transform& node, Scene& scene)
{
    if (std::exchange(node.GetObject().scene, &scene) != &scene)
        for (Transform* child : node.children)
            setScene(*child, scene);
}

void Stage::Moved(Transform& node, Transform* formerParent)
{
    const std::size_t begin = snapshots.size();
    snapshotTree(node);
    drain(begin, [this](Component& component) {
        calls.NoteMoved(component);
        if (component.woken)
            component.OnParentChanged();
    });
    Refresh(node.GetObject());
    NotifyChildrenChanged(formerParent);
    NotifyChildrenChanged(node.parent);
}

void Stage::Reordered(Transform& node)
{
    const std::size_t begin = snapshots.size();
    snapshotTree(node);
    drain(begin, [this](const Component& component) { calls.NoteMoved(component); });
    NotifyChildrenChanged(node.parent);
}

void Stage::NotifyChildrenChanged(const Transform* parent)
{
    if (!parent)
        return;
    const std::size_t begin = snapshots.size();
    snapshotOwn(*parent);
    drain(begin, [](Component& component) {
        if (component.woken && component.fate != SceneItem::Fate::Destroying)
            component.OnChildrenChanged();
    });
}

void Stage::snapshotOwn(const Transform& node)
{
    for (const std::unique_ptr<Component>& component : node.GetObject().components)
        snapshots.push_back(component.get());
}

void Stage::snapshotTree(const Transform& node)
{
    snapshotOwn(node);
    for (const Transform* child : node.children)
        snapshotTree(*child);
}

void Stage::drain(std::size_t begin, FunctionRef<void(Component&)> visit)
{
    for (std::size_t i = begin; i < snapshots.size(); ++i)
        if (snapshots[i]->GetLifetime().IsAlive())
            visit(*snapshots[i]);
    snapshots.resize(begin);
}

void Stage::Open(std::shared_ptr<Scene> scene)
{
    scene->state = Scene::State::Loaded;
    scenes.push_back(scene);
    Refresh(scene->roots);
}

void Stage::Shelve(Scene& library)
{
    library.state = Scene::State::Library;
    std::erase(libraries, nullptr);
    libraries.emplace_back(library);
}

void Stage::Close(const std::vector<std::shared_ptr<Scene>>& leaving)
{
    // What the callbacks create lands in the active scene. If that is leaving, a further round takes it along.
    const bool isTeardown = Contains(leaving, ActiveScene().shared_from_this());
    teardowns += isTeardown;
    for (int round = 0;; ++round) {
        Refs<SceneItem> roots;
        for (const std::shared_ptr<Scene>& scene : leaving)
            for (const Transform* root : scene->roots)
                if (root->GetObject().fate < SceneItem::Fate::Disabling)
                    roots.emplace_back(root->GetObject());
        if (roots.empty())
            break;
        Assert(round < 100, "objects keep creating each other while they are destroyed");
        DestroyNow(std::move(roots));
    }
    teardowns -= isTeardown;

    for (const std::shared_ptr<Scene>& scene : leaving)
        if (!scene->name.empty() && RemoveFirst(scenes, scene))
            graveyard.push_back(scene);
}

} // namespace engine
