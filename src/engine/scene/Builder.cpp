/*
 * Walks a document's tables twice over: createItem and its helpers make objects and components and
 * queue each component in a list, and Advance later works through that list to read fields.
 * Reading calls back into Resolve and ReadAsset, which may create templates and so queue more
 * components. The member current names the item at work; error messages, relative paths and the
 * choice of library all depend on it, so code that moves it has to put it back where it matters.
 * Failures gather in the reader's status, which most steps check before going on.
 */
#include "engine/scene/Builder.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Deeper than any real tree: it means that a table contains itself.
constexpr int DeepestNesting = 200;

std::shared_ptr<Scene> NewLibrary()
{
    return std::make_shared<Scene>("", Scene::State::Building);
}

/// The item itself, or what stands for it: its object, its transform, or an object's first component that fits.
Authored* Fit(SceneItem& item, const Cast& cast)
{
    // A component can stand for its object or transform but not for a sibling; only a reference to
    // the object itself searches the components.
    Object& object = item.GetObject();
    for (SceneItem* candidate : std::initializer_list<SceneItem*>{&item, &object, &item.GetTransform()})
        if (candidate->As(cast))
            return candidate;
    if (&item == &object)
        for (const std::unique_ptr<Component>& component : object.Components())
            if (component->As(cast))
                return component.get();
    return nullptr;
}

} // namespace

// The library of the scene's templates is made at once, so libraries.front() is valid from here
// on.
Builder::Builder(std::shared_ptr<const Document> document) : document(std::move(document)), libraries{NewLibrary()} {}

void Builder::CreateObjects(std::shared_ptr<Scene> into)
{
    // This is set before anything is created, because createObject compares against it to tell the
    // scene's objects from a library's.
    scene = std::move(into);
    if (!document->root.AsTable())
        return Expected("an object or a list of objects", document->root);
    createItem(document->root, *scene, nullptr, 0);
    current = nullptr;
}

// The position in the list outlives the call, so the next one resumes there. A component costs at
// least 5: with a budget of 12 and no other cost, three are read, at 0, 5 and 10, and the check at
// 15 returns false. True also means failure, so the status has to be checked. After true, a
// further call would validate and shelve everything again.
bool Builder::Advance(int budget)
{
    for (work = 0; GetStatus() && readCount < unread.size(); ++readCount) {
        if (work >= budget)
            return false;
        const auto [component, description] = unread[readCount]; // Reading a template lengthens the list.
        current = component;
        Optional(description, "enabled", component->enabledFlag);
        component->GetClass()->GetFields().Read(dynamic_cast<void*>(component), description, *this, "enabled");
        work += 5;
    }
    finish();
    return true;
}

float Builder::Progress() const
{
    // An empty list counts as done, which avoids dividing by zero. The value can fall: 3 of 4
    // gives 0.75, but if the fourth component brings in four more, 4 of 8 gives 0.5.
    return unread.empty() ? 1 : static_cast<float>(readCount) / static_cast<float>(unread.size());
}

void Builder::finish()
{
    // The held flag is cleared on every component, even after a failure, while validation stops at
    // the first error.
    for (const Unread& entry : unread) {
        current = entry.component;
        entry.component->held = false;
        if (GetStatus())
            Report(entry.component->Validate());
    }
    current = nullptr;
    for (const std::shared_ptr<Scene>& library : libraries)
        if (GetStatus() && !library->Roots().empty())
            Use<Stage>().Shelve(*library);
}

std::string Builder::describePlace() const
{
    if (!current)
        return document->fileName;
    const ClassInfo* info = current->GetClass();
    return fmt::format("{}: {}{}{}", document->fileName, current->Path(), info ? ": " : "", info ? info->Name() : "");
}

// A table without a class is a list and is flattened: in {a, {b, c}} all three get the same
// parent. Lists and objects both add to the depth.
void Builder::createItem(const Value& item, Scene& into, Object* parent, int depth)
{
    const std::string_view className = item.ClassName();
    if (!GetStatus() || (item.AsFlag() && !*item.AsFlag())) // `condition and Object {...}` may give false.
        return;
    current = parent;
    if (depth > DeepestNesting) {
        // With no current item, the message names the file alone instead of the path of a deeply
        // nested object.
        current = nullptr;
        Fail("a table contains itself");
    } else if (className == "Object") {
        createObject(item, into, parent, depth);
    } else if (className == "Template") {
        // This adds no child to the parent. An inline object goes to a library, and a name is
        // loaded through Assets.
        createTemplate(item["source"]);
    } else if (className.empty()) {
        for (const Value& inner : List(item))
            createItem(inner, into, parent, depth + 1);
    } else if (parent) {
        createComponent(item, *parent);
    } else {
        Fail("{} stands outside any object", className);
    }
}

Object& Builder::createObject(const Value& description, Scene& into, Object* parent, int depth)
{
    Object& object = Use<Stage>().Create("Object", into, parent ? &parent->GetTransform() : nullptr);
    if (&into == scene.get())
        object.templates = libraries.front();
    // A table placed twice gets two entries under one key, between which findNearest chooses.
    instances[description.AsTable()].push_back(&object);
    current = &object;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;
    Optional(description, "name", object.name);
    Allow(description, {"name", "tag", "layer", "active", "position", "rotation", "scale"});
    Optional(description, "tag", object.tag);
    // The parent's own fields are read before its children are made, so a layer set at the top
    // passes down through every level that names none.
    if (!Optional(description, "layer", object.layer) && parent)
        object.layer = parent->layer;
    Optional(description, "active", object.activeSelf);
    Optional(description, "position", position);
    Optional(description, "rotation", rotation);
    Optional(description, "scale", scale);
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalRotation(rotation);
    object.transform.SetLocalScale(scale);

    for (const Value& item : description.AsTable()->items)
        createItem(item, into, &object, depth + 1);
    return object;
}

void Builder::createComponent(const Value& description, Object& object)
{
    const ClassInfo* info = Use<ClassRegistry>().Find(description.ClassName());
    if (!info)
        return Fail("unknown class {}", description.ClassName());
    if (!info->IsComponent())
        return Fail("{} is not a component that an object can carry", info->Name());
    Component& component = Use<Stage>().Attach(object, *info);
    instances[description.AsTable()].push_back(&component);
    // The fields wait for Advance, when every object of the file exists and can be referred to.
    unread.push_back({&component, description});
}

Object* Builder::createTemplate(const Value& source)
{
    if (const std::string* name = source.AsText()) {
        const Result<Object*> loaded = Use<Assets>().LoadTemplate(*name);
        if (!loaded)
            Report(loaded.GetError());
        return loaded.ValueOr(nullptr);
    }
    if (source.ClassName() != "Object") {
        Expected("a name or an object as the template", source);
        return nullptr;
    }
    Scene& library = libraryInUse();
    // One object is made per table and library, however often it is referred to. The entry goes
    // in, still null, before the object is created, so a description that lists itself as a
    // template is not created again without end.
    const auto [known, isNew] = templates.emplace(std::pair(source.AsTable(), &library), nullptr);
    if (isNew) {
        // createObject moves current to the new objects. The caller is still reading the
        // referrer's fields, and its later paths and messages need the old value.
        const SceneItem* referrer = current;
        known->second = &createObject(source, library, nullptr, 0);
        current = referrer;
    }
    return known->second;
}

Scene& Builder::libraryInUse()
{
    // An asset gets a library only when its first inline template asks for one.
    if (assetLibrary)
        return *assetLibrary ? **assetLibrary : *(*assetLibrary = libraries.emplace_back(NewLibrary()));
    // The components of an asset's templates are read after the asset itself, when assetLibrary is
    // null again. Going by the scene of the current item keeps templates that they refer to in the
    // same library.
    Scene* home = current ? &current->GetObject().GetScene() : nullptr;
    return home && home != scene.get() ? *home : *libraries.front();
}

Authored* Builder::Resolve(const Value& value, const Cast& cast)
{
    SceneItem* item = nullptr;
    // A path that is found makes its condition false and falls through to the branches below,
    // which therefore test for the absence of a path before doing anything.
    if (value.ClassName() == "Template")
        item = createTemplate(value["source"]);
    else if (assetLibrary)
        Fail("an asset is shared, so it can refer to templates only");
    else if (const std::string* path = value.AsText(); path && !(item = findByPath(*path)))
        Fail("no object at \"{}\"", *path);
    else if (value.ClassName().empty() && !path)
        Expected("an object, a component or a path", value);
    else if (!path && !(item = findNearest(value.AsTable())))
        Fail("the {} that it refers to stands nowhere in this file's objects", value.ClassName());
    if (!item)
        return nullptr;

    Authored* target = Fit(*item, cast);
    if (!target)
        Fail("{} is not, and has no, {}", item->Path(), TypeName(cast.type));
    return target;
}

// Knows three forms: "/Root/Child" from the top, "@Name" for the nearest of that name, and
// otherwise a path down from the current object. All stay within the current item's scene, so
// inside a library only its own objects are found. There has to be a current item.
SceneItem* Builder::findByPath(std::string_view path) const
{
    const auto objectOf = [](const Transform* node) { return node ? &node->GetObject() : nullptr; };
    const std::span<Transform* const> roots = current->GetObject().GetScene().Roots();

    if (path.starts_with('/')) {
        // For "/House/Door" the slash is at 6, which gives the root "House" and the rest "Door".
        // The first root of that name decides, even when it has no such child.
        const std::size_t slash = path.find('/', 1);
        for (const Transform* root : roots)
            if (root->Name() == path.substr(1, slash - 1))
                return objectOf(slash == path.npos ? root : root->FindChild(path.substr(slash + 1)));
        return nullptr;
    }
    if (path.starts_with('@')) {
        const std::string_view name = path.substr(1);
        const auto within = [name](const Transform* node) {
            return node->Name() == name ? node : node->FindDescendant(name);
        };
        // Each step up searches a wider subtree, the node itself included, so a match close by
        // wins over one further off. The other roots come last.
        for (const Transform* node = &current->GetTransform(); node; node = node->Parent())
            if (const Transform* found = within(node))
                return objectOf(found);
        for (const Transform* root : roots)
            if (const Transform* found = within(root))
                return objectOf(found);
        return nullptr;
    }
    return objectOf(current->GetTransform().FindChild(path));
}

SceneItem* Builder::findNearest(const Table* description) const
{
    const auto found = instances.find(description);
    if (found == instances.end())
        return nullptr;
    const std::vector<SceneItem*>& candidates = found->second;
    // If one wheel description is placed in two cars, a component in the second car climbs until a
    // node has a wheel below it, and so gets its own car's. A lone candidate needs no climb, and
    // without a common ancestor the first one created is taken.
    for (const Transform* node = &current->GetTransform(); node && candidates.size() > 1; node = node->Parent())
        for (SceneItem* candidate : candidates)
            if (candidate->GetTransform().IsChildOf(*node))
                return candidate;
    return candidates.front();
}

std::shared_ptr<Asset> Builder::BuildAsset(const AssetKind& kind)
{
    // A wrong root needs no return here, as ReadAsset gives null once the status has failed.
    // Without this check, a file returning a text would load another asset by that name.
    if (!document->root.AsTable())
        Expected("a table", document->root);
    const std::shared_ptr<Asset> asset = ReadAsset(document->root, kind);
    // The asset's own fields are read by now; this reads those of the components in its templates.
    Advance();
    return GetStatus() ? asset : nullptr;
}

std::shared_ptr<Asset> Builder::ReadAsset(const Value& value, const AssetKind& kind)
{
    if (!GetStatus())
        return nullptr;
    if (const std::string* name = value.AsText()) {
        const Result<std::shared_ptr<Asset>> loaded = Use<Assets>().Load(*name, kind);
        if (!loaded)
            Report(loaded.GetError());
        return loaded.ValueOr(nullptr);
    }
    if (!value.AsTable()) {
        Expected("a name or a table", value);
        return nullptr;
    }

    // A table that names a registered class is one asset, whatever base a field knows it by.
    const ClassInfo* named = Use<ClassRegistry>().Find(value.ClassName());
    const bool isOwnNotation = kind.getClass().GetFields().HasOwnNotation();
    // The same table read again as the same class gives the same asset. A class with its own
    // notation is always keyed by the kind asked for.
    const auto [known, isNew] =
        assets.emplace(std::pair(value.AsTable(), named && !isOwnNotation ? named : &kind.getClass()), nullptr);
    std::shared_ptr<Asset>& asset = known->second;
    if (!isNew) {
        // An entry without an asset, while the status is still good, is one whose reading has
        // begun further up the call stack.
        if (!asset)
            Fail("the asset refers to itself");
        else if (!asset->As(kind.getCast()))
            Expected("a kind of " + kind.getClass().Name(), value);
        return GetStatus() ? asset : nullptr;
    }

    std::shared_ptr<Scene> library;
    // Each asset nested in another collects its templates separately. The pointer leads to a local
    // variable, so the outer one has to be restored before this method returns.
    std::shared_ptr<Scene>* outer = std::exchange(assetLibrary, &library);
    asset.reset(static_cast<Asset*>(ReadInstance(value, kind.getClass(), kind.getCast()).release()));
    assetLibrary = outer;
    if (asset) {
        asset->templates = std::move(library);
        Optional(value, "name", asset->assetName);
        // Prepare finds the name and the templates in place, but the components in those templates
        // are still queued with their fields unread.
        Report(asset->Prepare());
    }
    return GetStatus() ? asset : nullptr;
}

} // namespace engine
