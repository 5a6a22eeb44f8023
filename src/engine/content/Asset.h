#pragma once

#include "engine/content/Authored.h"

#include <atomic>
#include <cstdint>

namespace engine {

/// Shared content: a mesh, a material, a sound, a list of presets. Hold one by `std::shared_ptr`; it is released
/// with the last of them. In content, such a field is a name or a table written in place.
///
/// A class is read from a table like any other (see Fields), and a name means the Lua file that returns the table.
/// A class that has a file format of its own declares `static Result<std::shared_ptr<Class>> Open(std::string_view)`
/// for names instead.
class Asset : public Authored {
public:
    Asset() = default;
    /// A copy is an asset of its own, with its own serial number.
    Asset(const Asset& other) : Authored(other), assetName(other.assetName), templates(other.templates) {}
    Asset& operator=(const Asset& other)
    {
        if (this == &other)
            return *this;
        Authored::operator=(other);
        assetName = other.assetName;
        templates = other.templates;
        return *this;
    }

    /// The name that it was loaded by, or the `name` in its table; else empty.
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string name) { assetName = std::move(name); }

    /// Runs once after Validate, to turn what was authored into its run-time form.
    virtual Status Prepare() { return {}; }

    /// Counts the assets in the order in which they were made. Two runs that make the same assets number them alike,
    /// where their addresses differ from run to run: what is ordered by this comes out the same each time.
    std::uint64_t Serial() const { return serial; }

private:
    friend class Builder;

    static inline std::atomic<std::uint64_t> made{0};

    std::uint64_t serial = ++made;
    std::string assetName;
    std::shared_ptr<void> templates;
};

/// How to get assets of one class. See KindOf.
struct AssetKind {
    const ClassInfo& (*getClass)();
    const Cast& (*getCast)();
    /// Null when names mean Lua files.
    Result<std::shared_ptr<Asset>> (*open)(std::string_view name);
};

} // namespace engine
