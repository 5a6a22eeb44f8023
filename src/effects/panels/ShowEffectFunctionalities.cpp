/*
 * Wires the controls of the laser and moving head panels to the devices of the effects that are
 * passed in. createPanelFunctionality connects the switch and, for the heads, the speed slider;
 * createSubPanelFunctionality fills the holder with presets, colour schemes and, for the heads,
 * cookies. The handlers capture their device lists by value, because those lists are locals that
 * end with the method while the controls go on calling the handlers.
 */
#include "effects/panels/ShowEffectFunctionalities.h"

#include "effects/lasers/LaserPresetController.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/SpotlightController.h"
#include "engine/content/Fields.h"
#include "engine/core/Living.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"

using namespace engine;

namespace {

// Looks up the controller on the effect and gives it the preset; an effect without such a
// controller is passed over. The preset panels receive an instance of this as their callback, so
// they need not know the type of the controller.
template <class Controller, class Preset>
void ApplyPreset(EffectSpecification& effect, const std::shared_ptr<Preset>& preset)
{
    if (auto* controller = effect.FindComponent<Controller>())
        controller->SetPreset(preset);
}

/// From 5.5 s down to 0.5 s; the slider's very start stops the heads.
float IntervalAt(float speed)
{
    // A speed of 1 gives 0.5 s, and 0.5 gives 0.5 + 0.5 * 5 = 3 s. Just above 0 the interval is
    // close to 5.5 s, while 0 itself gives 0. The speed has to stay within 0 to 1: above 1.1 the
    // result would be negative.
    return speed == 0 ? 0 : 0.5f + (1 - speed) * 5;
}

} // namespace

void LaserEffectFunctionality::Describe(Fields<LaserEffectFunctionality>& fields)
{
    fields.Required("colorList", &LaserEffectFunctionality::colorList);
    fields.Required("presetList", &LaserEffectFunctionality::presetList);
    fields.Optional("randomIcon", &LaserEffectFunctionality::randomIcon);
}

void LaserEffectFunctionality::createPanelFunctionality(Object& panel, const EffectSpecifications& effects)
{
    // Nothing here sets a speed for lasers, so the slider's whole object is taken out of the
    // panel.
    if (const auto* slider = panel.FindInChildren<ui::Slider>())
        Destroy(slider->GetObject());
    // Gathered once, when the panel is made; the handler below keeps working on this list.
    const auto lasers = DevicesOf<LaserPresetController>(effects, MyEffectType());
    if (auto* toggle = panel.FindInChildren<ui::Toggle>())
        toggle->OnValueChanged.Subscribe(this, [lasers](bool on) {
            for (LaserPresetController& laser : Living(lasers))
                laser.SetIsOn(on);
        });
}

void LaserEffectFunctionality::createSubPanelFunctionality(Object& panel, const EffectSpecifications& effects,
                                                           Object& subPanelHolder, const Object& subPanelPrefab)
{
    letPanelOpenHolder(panel, subPanelHolder);
    auto& presets = subPanelHolder.Add<EffectLaserPresetPanel>();
    // createPresetPanel is told neither the presets nor how to apply them, so Initialize has to
    // hand these over first.
    presets.Initialize(presetList, ApplyPreset<LaserPresetController, LaserShowPreset>, MyEffectType());
    presets.createPresetPanel(effects, subPanelHolder, subPanelPrefab, randomIcon);
    subPanelHolder.Add<EffectColorPanel>().createColorPanelInstance(effects, subPanelHolder, subPanelPrefab, *colorList,
                                                                    MyEffectType());
}

void SpotlightEffectFunctionality::Describe(Fields<SpotlightEffectFunctionality>& fields)
{
    fields.Required("colorList", &SpotlightEffectFunctionality::colorList);
    fields.Required("cookieList", &SpotlightEffectFunctionality::cookieList);
    fields.Required("cookiePickerPrefab", &SpotlightEffectFunctionality::cookiePickerPrefab);
    fields.Required("presetList", &SpotlightEffectFunctionality::presetList);
    fields.Optional("randomIcon", &SpotlightEffectFunctionality::randomIcon);
}

void SpotlightEffectFunctionality::createPanelFunctionality(Object& panel, const EffectSpecifications& effects)
{
    const auto heads = DevicesOf<AutomatorMasterController>(effects, MyEffectType());
    if (auto* toggle = panel.FindInChildren<ui::Toggle>())
        toggle->OnValueChanged.Subscribe(this, [heads](bool on) {
            for (AutomatorMasterController& head : Living(heads))
                on ? head.TurnOn() : head.TurnOff();
        });
    if (auto* slider = panel.FindInChildren<ui::Slider>()) {
        slider->OnValueChanged.Subscribe(this, [heads](float speed) {
            for (AutomatorMasterController& head : Living(heads))
                head.SetGlobalInterval(IntervalAt(speed));
        });
        // Set after subscribing, so that the handler is in place when the value changes. The
        // middle of the slider stands for an interval of 3 s.
        slider->SetValue(0.5f);
    }
}

void SpotlightEffectFunctionality::createSubPanelFunctionality(Object& panel, const EffectSpecifications& effects,
                                                               Object& subPanelHolder, const Object& subPanelPrefab)
{
    letPanelOpenHolder(panel, subPanelHolder);
    auto& presets = subPanelHolder.Add<EffectMovingHeadPresetPanel>();
    presets.Initialize(presetList, ApplyPreset<AutomatorMasterController, MovingHeadPreset>, MyEffectType());
    presets.createPresetPanel(effects, subPanelHolder, subPanelPrefab, randomIcon);
    subPanelHolder.Add<EffectColorPanel>().createColorPanelInstance(effects, subPanelHolder, subPanelPrefab, *colorList,
                                                                    MyEffectType());
    createCookiePanel(effects, subPanelHolder);
}

// Copies the picker into the holder and pairs its toggles with the cookies by their order alone,
// so the order of the toggles in the prefab has to match the cookie list.
void SpotlightEffectFunctionality::createCookiePanel(const EffectSpecifications& effects, Object& subPanelHolder)
{
    Object& picker = Instantiate(*cookiePickerPrefab, &subPanelHolder.GetTransform());
    // The copy is switched on explicitly, so the prefab itself may be kept inactive.
    picker.SetActive(true);
    const auto lamps = DevicesOf<SpotlightController>(effects, MyEffectType());
    // Starting at -1 puts the plain beam first: the first toggle asks for -1, the second for
    // cookie 0, the third for cookie 1.
    int index = -1;
    for (ui::Toggle* toggle : picker.FindAllInChildren<ui::Toggle>()) {
        const std::shared_ptr<Texture> cookie = cookieList->CookieAt(index++);
        // A toggle without a cookie keeps the picture it was authored with, if it has one.
        if (auto* image = toggle->FindInChildren<ui::RawImage>(); image && cookie)
            image->SetTexture(cookie);
        toggle->OnValueChanged.Subscribe(this, [lamps, cookie](bool on) {
            // Only a toggle that goes on acts. When the choice moves to another toggle, the one
            // going off must not set its own cookie again.
            if (on)
                for (SpotlightController& lamp : Living(lamps))
                    lamp.SetSpotlightCookie(cookie);
        });
    }
}
