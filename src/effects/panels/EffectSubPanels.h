#pragma once

#include "effects/lasers/LaserShowPreset.h"
#include "effects/movingheads/MovingHeadPreset.h"
#include "effects/panels/AbstractEffectFunctionality.h"
#include "effects/shows/EffectPieceColorList.h"

namespace engine {
class Sprite;
namespace ui {
class Toggle;
}
} // namespace engine

/// Shows the scheme's colours as stripes on the first raw image in the button.
void ShowColorScheme(const engine::SceneItem& button, const ColorScheme& scheme);

/// Base of what builds one titled group of toggles in the holder on which it sits. The toggles are copies of a template
/// that is found by its name; without it the group stays empty.
class AbstractEffectSubPanel : public engine::Component {
public:
    /// Its title is the term "Effects/" and the name.
    static engine::Object& createPanel(engine::Object& subPanelHolder, const engine::Object& subPanelPrefab,
                                       const std::string& panelName);

protected:
    static const engine::ui::Toggle* findButtonTemplate(std::string_view name);
    /// A copy in the sub-panel and its toggle group, that is `size` wide and high at least.
    static engine::ui::Toggle& createButton(engine::Object& subPanel, const engine::ui::Toggle& buttonTemplate,
                                            std::string name, float size);
};

/// Offers the colour schemes to the lasers or the moving heads.
class EffectColorPanel : public AbstractEffectSubPanel {
public:
    engine::Object& createColorPanelInstance(const EffectSpecifications& effects, engine::Object& subPanelHolder,
                                             const engine::Object& subPanelPrefab,
                                             const EffectPieceColorList& colorList, EffectType effectType);
};

/// Offers the presets by their numbers, after a toggle that draws one at random every 5 s. Hiding the holder ends those
/// draws until the toggle is changed again.
template <class T>
class EffectPresetPanel : public AbstractEffectSubPanel {
public:
    using PresetChangeHandler = std::function<void(EffectSpecification&, const std::shared_ptr<T>&)>;

    void Initialize(std::shared_ptr<AbstractPresetList<T>> presetList, PresetChangeHandler changePresetHandler,
                    EffectType type);
    engine::Object& createPresetPanel(const EffectSpecifications& effects, engine::Object& subPanelHolder,
                                      const engine::Object& subPanelPrefab, std::shared_ptr<engine::Sprite> randomIcon);

private:
    void createRandomButton(engine::Object& subPanel, const engine::ui::Toggle& instanceButtonPrefab,
                            const EffectSpecifications& effects, std::shared_ptr<engine::Sprite> randomIcon);
    engine::Routine playRandomPreset(EffectSpecifications effects);
    void apply(const std::shared_ptr<T>& preset, const EffectSpecifications& effects) const;

    EffectType effectType = EffectType::LASER;
    bool playRandom = false;
    PresetChangeHandler presetChangeHandler;
    std::shared_ptr<AbstractPresetList<T>> presets;
};

class EffectLaserPresetPanel : public EffectPresetPanel<LaserShowPreset> {};
class EffectMovingHeadPresetPanel : public EffectPresetPanel<MovingHeadPreset> {};
