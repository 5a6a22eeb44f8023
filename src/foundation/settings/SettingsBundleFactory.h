#pragma once

#include "foundation/core/SingletonComponent.h"
#include "foundation/settings/SettingsPersistency.h"

class ISettingsBundleFactory {
public:
    virtual ~ISettingsBundleFactory() = default;
    virtual ISettingsBundle& BundleInstance() = 0;
};

/// Makes the application's one bundle as it wakes: loaded from the preferences, applied, and published in
/// GlobalSettingBundle. It outlives the scenes.
template <class TBundle, class TFactory>
class GenericAppSettingsBundleFactory : public SingletonComponent<TFactory>, public ISettingsBundleFactory {
public:
    ISettingsBundle& BundleInstance() override
    {
        if (!bundle)
            bundle = generateInstance();
        return *bundle;
    }

protected:
    virtual std::shared_ptr<ISettingsBundle> generateInstance()
    {
        const auto created = std::make_shared<TBundle>();
        SettingsPersistency().LoadSettings(*created);
        return created;
    }

    void OnWake() override
    {
        // A second factory is about to remove itself, and must not swap the bundle under the settings screen.
        if (this->Existing() != this)
            return;
        BundleInstance();
        GlobalSettingBundle::Instance().InjectBundle(bundle);
    }

private:
    std::shared_ptr<ISettingsBundle> bundle;
};
