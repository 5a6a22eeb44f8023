#pragma once

#include "effects/lasers/LaserShowPreset.h"
#include "effects/movingheads/MovingHeadPreset.h"
#include "effects/panels/KLT4_EffectSelectionGUI.h"
#include "effects/shows/EffectPieceColorList.h"

class AutomatorMasterController;
class LaserPresetController;
namespace engine::ui {
class Button;
class RawImage;
class Toggle;
} // namespace engine::ui

/// A switch and colour buttons for the devices that all loaded rides had when the panel was opened. It starts by
/// switching them off, and from then on gives them a preset at random every 5 s, open or not.
class KLT4_AbstractShowOptionsGUI : public KLT4_AbstractEffectOptionsGUI {
public:
    static void Describe(engine::Fields<KLT4_AbstractShowOptionsGUI>& fields);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUIModeChanged() override { onoffChanged(onStatus); }

    virtual void refreshMasterControllers() = 0;
    virtual void switchDevices(bool on) = 0;
    virtual void applyRandomPreset() = 0;
    virtual void applyColorScheme(int scheme) = 0;

private:
    void startAutoPresetChange(float delay);
    void onoffChanged(bool on);
    void createColorButtons();

    /// It gets the buttons in front of its other children, the last scheme's first.
    engine::Ref<engine::Transform> colorButtonParent;
    std::shared_ptr<EffectPieceColorList> colorList;
    /// A toggle with a raw image below it, which is destroyed once it has been copied.
    engine::Ref<engine::ui::Toggle> instanceColorButtonPrefab;
    engine::Ref<engine::ui::Toggle> onOffButton;

    bool onStatus = false;
};

class KLT4_LaserOptionsGUI : public KLT4_AbstractShowOptionsGUI {
public:
    static void Describe(engine::Fields<KLT4_LaserOptionsGUI>& fields);

protected:
    void refreshMasterControllers() override;
    void switchDevices(bool on) override;
    void applyRandomPreset() override;
    void applyColorScheme(int scheme) override;

private:
    std::shared_ptr<LaserPresetList> presetList;
    engine::Refs<LaserPresetController> presetControllers;
};

/// It also has a button that steps through the cookies.
class KLT4_MovingHeadOptionsGUI : public KLT4_AbstractShowOptionsGUI {
public:
    static void Describe(engine::Fields<KLT4_MovingHeadOptionsGUI>& fields);

    /// It wraps; the one after the last cookie is the plain beam.
    int cookieIndex() const { return _cookieIndex; }
    void setCookieIndex(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUIModeChanged() override;

    void refreshMasterControllers() override;
    void switchDevices(bool on) override;
    void applyRandomPreset() override;
    void applyColorScheme(int scheme) override;

private:
    void cookieButtonClicked() { setCookieIndex(_cookieIndex + 1); }

    engine::Ref<engine::ui::Button> cookieButton;
    engine::Ref<engine::ui::RawImage> cookieImage;
    std::shared_ptr<MovingHeadCookieList> cookieList;
    /// Stands for the plain beam in the image.
    std::shared_ptr<engine::Texture> noneCookieTexture;
    std::shared_ptr<MovingHeadPresetList> presetList;

    int _cookieIndex = 0;
    engine::Refs<AutomatorMasterController> masterControllers;
};
