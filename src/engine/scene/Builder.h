#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Turns one Document into dormant objects, or into an asset. Internal to this folder.
///
/// First all objects and components are created, so that a reference may point anywhere; then the fields are read;
/// then everything is validated. No callback runs.
class Builder final : public Reader {
public:
    explicit Builder(std::shared_ptr<const Document> document);

    /// Creates the file's objects in a scene that is in the Building state.
    void CreateObjects(std::shared_ptr<Scene> into);
    /// Reads fields until about `budget` units of work are done, and tells whether it is finished or has failed.
    bool Advance(int budget = std::numeric_limits<int>::max());
    float Progress() const;

    /// For a file that returns one asset.
    std::shared_ptr<Asset> BuildAsset(const AssetKind& kind);

    Authored* Resolve(const Value& value, const Cast& cast) override;
    std::shared_ptr<Asset> ReadAsset(const Value& value, const AssetKind& kind) override;

private:
    struct Unread {
        Component* component;
        Value description;
    };

    std::string describePlace() const override;

    void createItem(const Value& item, Scene& into, Object* parent, int depth);
    Object& createObject(const Value& description, Scene& into, Object* parent, int depth);
    void createComponent(const Value& description, Object& object);
    Object* createTemplate(const Value& source);
    Scene& libraryInUse();
    void finish();

    SceneItem* findByPath(std::string_view path) const;
    SceneItem* findNearest(const Table* description) const;

    std::shared_ptr<const Document> document;
    std::shared_ptr<Scene> scene;
    /// The first holds the templates of the scene; the others those of one asset each.
    std::vector<std::shared_ptr<Scene>> libraries;
    /// Where the asset that is being read keeps its templates; null outside an asset.
    std::shared_ptr<Scene>* assetLibrary = nullptr;
    const SceneItem* current = nullptr;

    std::vector<Unread> unread;
    std::size_t readCount = 0;
    /// A description that is placed several times has several instances.
    std::unordered_map<const Table*, std::vector<SceneItem*>> instances;
    std::map<std::pair<const Table*, const Scene*>, Object*> templates;
    std::map<std::pair<const Table*, const ClassInfo*>, std::shared_ptr<Asset>> assets;
};

} // namespace engine
