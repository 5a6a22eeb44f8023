#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Random.h"

/// The shows that the panels offer for one kind of device.
template <class T>
class AbstractPresetList : public engine::Asset {
public:
    using Presets = std::vector<std::shared_ptr<T>>;

    static void Describe(engine::Fields<AbstractPresetList>& fields)
    {
        fields.Items("presetList", &AbstractPresetList::presetList);
    }

    const Presets& PresetList() const { return presetList; }
    void SetPresetList(Presets presets) { presetList = std::move(presets); }
    /// Null when the list is empty.
    std::shared_ptr<T> RandomPreset() const
    {
        return presetList.empty() ? nullptr : presetList[engine::Random::Index(presetList.size())];
    }

private:
    Presets presetList;
};
