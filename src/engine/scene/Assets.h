#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

namespace engine {

/// Loads assets and templates by name, and hands out the same one for as long as anybody holds it. A name is a path
/// in the content without its ending. One that has no folder is also looked for in resources/. A service.
class Assets {
public:
    Assets();
    ~Assets();

    template <class T>
    Result<std::shared_ptr<T>> Load(std::string_view name)
    {
        const Result<std::shared_ptr<Asset>> asset = Load(name, KindOf<std::remove_const_t<T>>());
        if (!asset)
            return asset.GetError();
        return std::static_pointer_cast<T>(*asset);
    }
    Result<std::shared_ptr<Asset>> Load(std::string_view name, const AssetKind& kind);

    /// From a file that returns one object. It stays for as long as the world does.
    Result<Object*> LoadTemplate(std::string_view name);

    /// An asset that was loaded by name is kept here, so that the next scene finds it ready, until this is called.
    void ReleaseUnused();

private:
    using Key = std::pair<const ClassInfo*, std::string>;

    Result<std::shared_ptr<Asset>> open(const std::string& name, const AssetKind& kind);
    Result<std::shared_ptr<const Document>> run(const std::string& name) const;

    std::map<Key, std::shared_ptr<Asset>> loaded;
    std::map<std::string, std::shared_ptr<Scene>, std::less<>> templates;
    /// The files that are being read, innermost last.
    std::vector<std::string> reading;
};

namespace detail {

std::shared_ptr<Asset> LoadOrLog(std::string_view name, const AssetKind& kind);

} // namespace detail

/// These log a failure, and then give null.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name)
{
    return std::static_pointer_cast<T>(detail::LoadOrLog(name, KindOf<std::remove_const_t<T>>()));
}
Object* LoadTemplate(std::string_view name);

} // namespace engine
