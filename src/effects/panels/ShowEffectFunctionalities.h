#pragma once

#include "effects/panels/EffectSubPanels.h"

/// The lasers' panel: a switch, with presets and colour schemes below it.
class LaserEffectFunctionality : public AbstractEffectFunctionality {
public:
    static void Describe(engine::Fields<LaserEffectFunctionality>& fields);

    EffectType MyEffectType() const override { return EffectType::LASER; }

protected:
    void createPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects) override;
    void createSubPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects,
                                     engine::Object& subPanelHolder, const engine::Object& subPanelPrefab) override;

private:
    std::shared_ptr<EffectPieceColorList> colorList;
    std::shared_ptr<LaserPresetList> presetList;
    std::shared_ptr<engine::Sprite> randomIcon;
};

/// The moving heads' panel: a switch and a slider for the speed, with presets, colour schemes and cookies below them.
class SpotlightEffectFunctionality : public AbstractEffectFunctionality {
public:
    static void Describe(engine::Fields<SpotlightEffectFunctionality>& fields);

    EffectType MyEffectType() const override { return EffectType::MOVINGHEAD; }

protected:
    void createPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects) override;
    void createSubPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects,
                                     engine::Object& subPanelHolder, const engine::Object& subPanelPrefab) override;

private:
    void createCookiePanel(const EffectSpecifications& effects, engine::Object& subPanelHolder);

    std::shared_ptr<EffectPieceColorList> colorList;
    std::shared_ptr<MovingHeadCookieList> cookieList;
    /// Its first toggle is for the plain beam. Each further one has a raw image, and is for the next cookie.
    engine::Ref<engine::Object> cookiePickerPrefab;
    std::shared_ptr<MovingHeadPresetList> presetList;
    std::shared_ptr<engine::Sprite> randomIcon;
};
