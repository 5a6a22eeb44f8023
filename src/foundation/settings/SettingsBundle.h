#pragma once

#include "foundation/settings/Setting.h"

#include <functional>
#include <memory>

using SettingList = std::vector<std::shared_ptr<ISetting>>;

/// The settings of one page of the settings screen.
class ISettingCategory {
public:
    virtual ~ISettingCategory() = default;

    /// Null for a top category.
    virtual const ISettingCategory* Parent() const = 0;
    virtual std::string ID() const = 0;
    virtual const SettingList& Settings() const = 0;
};

using CategoryList = std::vector<std::shared_ptr<ISettingCategory>>;

/// All of an application's settings.
class ISettingsBundle {
public:
    virtual ~ISettingsBundle() = default;

    virtual const CategoryList& SettingCategories() const = 0;

    /// Category by category, in their order.
    void ForEachSetting(const std::function<void(ISetting&)>& visit) const;
};

/// A top category that makes its settings when they are first asked for.
class AbstractSettingsCategory : public ISettingCategory {
public:
    const ISettingCategory* Parent() const override { return nullptr; }
    const SettingList& Settings() const final;

protected:
    virtual SettingList generateSettings() const = 0;

    template <class... Kinds>
    static SettingList listOf()
    {
        return {std::make_shared<Kinds>()...};
    }

private:
    mutable SettingList settings;
};

/// A bundle that makes its categories when they are first asked for.
class AppSettingsBundle : public ISettingsBundle {
public:
    const CategoryList& SettingCategories() const final;

protected:
    virtual CategoryList createSettingCategories() const = 0;

private:
    mutable CategoryList categories;
};

/// Where the settings screen and the cameras find the bundle that is in force.
class GlobalSettingBundle {
public:
    static GlobalSettingBundle& Instance();

    /// Null until a factory has published one.
    ISettingsBundle* Bundle() const { return bundle.get(); }
    void InjectBundle(std::shared_ptr<ISettingsBundle> published) { bundle = std::move(published); }

private:
    std::shared_ptr<ISettingsBundle> bundle;
};
