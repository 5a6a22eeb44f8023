#pragma once

#include "effects/lights/RideSpotlightColors.h"
#include "engine/content/Asset.h"
#include "engine/content/Fields.h"

/// The colours of the spotlight groups: group 0 takes the first, the others the second. In content `{ "RED", "BLUE" }`.
struct MultiColor {
    static void Describe(engine::Fields<MultiColor>& fields);
    engine::Status Validate() const;

    engine::Color First() const { return RideSpotlightColors::ColorForName(colors.front()); }
    /// The first again, when there is only one.
    engine::Color Second() const { return RideSpotlightColors::ColorForName(colors[colors.size() > 1 ? 1 : 0]); }

    /// Never empty.
    std::vector<RideSpotlightColors::ColorName> colors;
};

/// The steps of a colour change, or the buttons of a panel.
class LightColorList : public engine::Asset {
public:
    static void Describe(engine::Fields<LightColorList>& fields);

    const std::vector<MultiColor>& MultiColorList() const { return multiColorList; }

private:
    std::vector<MultiColor> multiColorList;
};

class MultiColorPresetList : public engine::Asset {
public:
    static void Describe(engine::Fields<MultiColorPresetList>& fields);

    const std::vector<std::shared_ptr<LightColorList>>& MutliColorPresetList() const { return mutliColorPresetList; }

private:
    std::vector<std::shared_ptr<LightColorList>> mutliColorPresetList;
};
