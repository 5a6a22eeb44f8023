/*
 * Keeps two caches: assets by class and name, and the scenes of templates by name. On a miss, an
 * asset comes from its kind's own opener or, as every template does, from a Lua file whose
 * Document goes to a Builder. Building may come back into Load or LoadTemplate for names inside
 * that file, and the shared stack of names being read lets run refuse a circle.
 */
#include "engine/scene/Assets.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Script.h"
#include "engine/core/Lists.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Stage.h"

namespace engine {

Assets::Assets() = default;
Assets::~Assets() = default;

Result<std::shared_ptr<Asset>> Assets::Load(std::string_view name, const AssetKind& kind)
{
    Key key{&kind.getClass(), name};
    if (const auto known = loaded.find(key); known != loaded.end())
        return known->second;
    // Lua files say themselves what class they hold, so another base of it finds the same asset.
    for (const auto& [otherKey, asset] : loaded)
        if (!kind.open && otherKey.second == name && asset->As(kind.getCast()))
            return asset;

    // Only a success is stored below, so a name that failed is tried afresh on the next call.
    Result<std::shared_ptr<Asset>> asset = kind.open ? kind.open(name) : open(key.second, kind);
    if (asset) {
        if ((*asset)->AssetName().empty())
            (*asset)->SetAssetName(key.second);
        loaded.emplace(std::move(key), *asset);
    }
    return asset;
}

Result<std::shared_ptr<Asset>> Assets::open(const std::string& name, const AssetKind& kind)
{
    const auto document = run(name);
    if (!document)
        return document.GetError();
    Builder builder(*document);
    // The name stays on the stack for exactly as long as the Builder works, and is popped before
    // the failure check so that an early return cannot leave it behind.
    reading.push_back(name);
    std::shared_ptr<Asset> asset = builder.BuildAsset(kind);
    reading.pop_back();
    if (!asset)
        return builder.GetStatus().GetError();
    return asset;
}

Result<Object*> Assets::LoadTemplate(std::string_view name)
{
    // A kept scene whose roots are gone counts as a miss; the file is then read again and its
    // entry replaced below.
    if (const auto known = templates.find(name); known != templates.end() && !known->second->Roots().empty())
        return &known->second->Roots().front()->GetObject();

    const auto document = run(std::string(name));
    if (!document)
        return document.GetError();
    if ((*document)->root.ClassName() != "Object")
        return Fail("{}: a template's file must return one object", (*document)->fileName);

    const auto library = std::make_shared<Scene>("", Scene::State::Building);
    Builder builder(*document);
    reading.emplace_back(name);
    builder.CreateObjects(library);
    builder.Advance();
    reading.pop_back();
    if (!builder.GetStatus())
        return builder.GetStatus().GetError();
    Use<Stage>().Shelve(*library);
    templates[std::string(name)] = library;
    return &library->Roots().front()->GetObject();
}

Result<std::shared_ptr<const Document>> Assets::run(const std::string& name) const
{
    if (Contains(reading, name))
        return Fail("{}.lua refers to itself", name);
    // With "wood" and no wood.lua in the content, resources/wood.lua is run; "props/wood" has a
    // folder and is tried only as it stands.
    const bool isResource = name.find('/') == name.npos && !Use<ContentFiles>().Exists(name + ".lua");
    return Script::Run((isResource ? "resources/" : "") + name + ".lua");
}

// A count of one means that nothing but this map holds the asset. Templates are left alone.
void Assets::ReleaseUnused()
{
    // Releasing a material may leave its texture unused in turn.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0)
        continue;
}

std::shared_ptr<Asset> detail::LoadOrLog(std::string_view name, const AssetKind& kind)
{
    const Result<std::shared_ptr<Asset>> asset = Use<Assets>().Load(name, kind);
    if (!asset)
        Log::Error("{}", asset.Message());
    return asset.ValueOr(nullptr);
}

Object* LoadTemplate(std::string_view name)
{
    const Result<Object*> object = Use<Assets>().LoadTemplate(name);
    if (!object)
        Log::Error("{}", object.Message());
    return object.ValueOr(nullptr);
}

} // namespace engine
