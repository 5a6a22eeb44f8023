/*
 * Drives the loaded lasers or moving heads from a switch, a row of colour buttons and a timer that
 * hands out presets. The abstract panel owns these controls and the timing, and calls four virtual
 * methods with which each subclass finds its controllers and passes orders on to them. The
 * controllers have to be gathered first, on enabling, since the switch, the timer and the buttons
 * all work on that list. The moving heads add a cookie index, which is sent out again together
 * with the on/off state when the display changes its mode.
 */
#include "effects/panels/KLT4_ShowOptions.h"

#include "effects/lasers/LaserPresetController.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/SpotlightController.h"
#include "effects/panels/EffectSubPanels.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/render/Texture.h"
#include "engine/scene/Search.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"

using namespace engine;

namespace {

constexpr float SecondsPerPreset = 5;

// Draws one preset and gives it to all the controllers, so that they play the same one. If the
// list yields none, they keep what they have.
template <class Presets, class Controller>
void ApplyOneOf(const Presets& presets, const Refs<Controller>& controllers)
{
    if (const auto preset = presets.RandomPreset())
        for (Controller& controller : Living(controllers))
            controller.SetPreset(preset);
}

} // namespace

void KLT4_AbstractShowOptionsGUI::Describe(Fields<KLT4_AbstractShowOptionsGUI>& fields)
{
    fields.Inherit<KLT4_AbstractEffectOptionsGUI>();
    fields.Required("colorButtonParent", &KLT4_AbstractShowOptionsGUI::colorButtonParent);
    fields.Required("colorList", &KLT4_AbstractShowOptionsGUI::colorList);
    fields.Required("instanceColorButtonPrefab", &KLT4_AbstractShowOptionsGUI::instanceColorButtonPrefab);
    fields.Required("onOffButton", &KLT4_AbstractShowOptionsGUI::onOffButton);
}

void KLT4_AbstractShowOptionsGUI::OnEnable()
{
    refreshMasterControllers();
    if (onOffButton)
        onOffButton->OnValueChanged.Subscribe(this, &KLT4_AbstractShowOptionsGUI::onoffChanged);
}

void KLT4_AbstractShowOptionsGUI::OnStart()
{
    startAutoPresetChange(0);
    onoffChanged(false);
    createColorButtons();
}

void KLT4_AbstractShowOptionsGUI::OnDisable()
{
    if (onOffButton)
        onOffButton->OnValueChanged.Unsubscribe(this);
}

// Each call does its work and then schedules the next, so presets go out at about 0, 5 and 10 s
// after the start, and so on. OnStart begins this chain once; a further call from elsewhere would
// run a second chain beside it.
void KLT4_AbstractShowOptionsGUI::startAutoPresetChange(float delay)
{
    DelayedCall(this, delay, [this] {
        applyRandomPreset();
        startAutoPresetChange(SecondsPerPreset);
    });
}

void KLT4_AbstractShowOptionsGUI::onoffChanged(bool on)
{
    // Kept so that a change of the display's mode can repeat the state through this same method.
    onStatus = on;
    switchDevices(on);
    // Switching on draws a preset at once instead of waiting up to 5 s for the timer, whose rhythm
    // stays as it is.
    if (on)
        applyRandomPreset();
}

// Makes one button for each colour scheme by copying the template toggle. Without a template or a
// parent the panel has no colour buttons, and the rest of it works as before.
void KLT4_AbstractShowOptionsGUI::createColorButtons()
{
    if (!instanceColorButtonPrefab || !colorButtonParent)
        return;
    for (int i = 0; i < Count(colorList->colorSchemes); ++i) {
        Object& button = Instantiate(*instanceColorButtonPrefab, colorButtonParent);
        // Names count from 1 and schemes from 0: the button "Scheme 1" applies scheme 0.
        button.SetName(fmt::format("Scheme {}", i + 1));
        button.SetActive(true);
        // Each new button goes to the front, so three schemes end up in the order 3, 2, 1.
        button.GetTransform().SetSiblingIndex(0);
        ShowColorScheme(button, colorList->colorSchemes[i]);
        // The index is captured by value, because the loop's variable is gone by the time a toggle
        // is used.
        button.FindComponent<ui::Toggle>()->OnValueChanged.Subscribe(this, [this, i] { applyColorScheme(i); });
    }
    // This has to follow the loop, since each button is copied from the template. It goes even if
    // there are no schemes.
    Destroy(instanceColorButtonPrefab->GetObject());
}

void KLT4_LaserOptionsGUI::Describe(Fields<KLT4_LaserOptionsGUI>& fields)
{
    fields.Inherit<KLT4_AbstractShowOptionsGUI>();
    fields.Required("presetList", &KLT4_LaserOptionsGUI::presetList);
}

void KLT4_LaserOptionsGUI::refreshMasterControllers()
{
    presetControllers = FindAllLoaded<LaserPresetController>();
}

void KLT4_LaserOptionsGUI::switchDevices(bool on)
{
    for (LaserPresetController& laser : Living(presetControllers))
        laser.SetIsOn(on);
}

void KLT4_LaserOptionsGUI::applyRandomPreset()
{
    ApplyOneOf(*presetList, presetControllers);
}

void KLT4_LaserOptionsGUI::applyColorScheme(int scheme)
{
    for (LaserPresetController& laser : Living(presetControllers))
        laser.SetColorSchemeIndex(scheme);
}

void KLT4_MovingHeadOptionsGUI::Describe(Fields<KLT4_MovingHeadOptionsGUI>& fields)
{
    fields.Inherit<KLT4_AbstractShowOptionsGUI>();
    fields.Required("cookieButton", &KLT4_MovingHeadOptionsGUI::cookieButton);
    fields.Required("cookieImage", &KLT4_MovingHeadOptionsGUI::cookieImage);
    fields.Required("cookieList", &KLT4_MovingHeadOptionsGUI::cookieList);
    fields.Optional("noneCookieTexture", &KLT4_MovingHeadOptionsGUI::noneCookieTexture);
    fields.Required("presetList", &KLT4_MovingHeadOptionsGUI::presetList);
}

// Brings any index, negative ones too, into range, then sends the cookie found there to the heads
// and shows it in the image.
void KLT4_MovingHeadOptionsGUI::setCookieIndex(int index)
{
    // The extra place is the plain beam. With 4 cookies there are 5 choices, 0 to 4, and 4 is the
    // plain beam.
    const int choices = Count(cookieList->availableCookies) + 1;
    // In C++ the remainder takes the sign of the dividend, so the count is added and the remainder
    // taken again. With 5 choices, -1 gives -1 + 5 = 4, and 5 gives 0.
    _cookieIndex = (index % choices + choices) % choices;
    const std::shared_ptr<Texture> cookie = cookieList->CookieAt(_cookieIndex);
    for (const AutomatorMasterController& head : Living(masterControllers)) {
        // A head without a SpotlightController is passed over.
        if (auto* lamp = head.FindComponent<SpotlightController>())
            lamp->SetSpotlightCookie(cookie);
        if (cookieImage)
            cookieImage->SetTexture(cookie ? cookie : noneCookieTexture);
    }
}

void KLT4_MovingHeadOptionsGUI::OnEnable()
{
    KLT4_AbstractShowOptionsGUI::OnEnable();
    if (cookieButton)
        cookieButton->OnClick.Subscribe(this, &KLT4_MovingHeadOptionsGUI::cookieButtonClicked);
}

void KLT4_MovingHeadOptionsGUI::OnDisable()
{
    KLT4_AbstractShowOptionsGUI::OnDisable();
    if (cookieButton)
        cookieButton->OnClick.Unsubscribe(this);
}

void KLT4_MovingHeadOptionsGUI::OnUIModeChanged()
{
    // The heads are gathered anew first, so that what follows reaches those loaded since the last
    // time. The base then repeats the on/off state, which also draws a new preset if the switch is
    // on, and the cookie comes last.
    refreshMasterControllers();
    KLT4_AbstractShowOptionsGUI::OnUIModeChanged();
    setCookieIndex(_cookieIndex);
}

void KLT4_MovingHeadOptionsGUI::refreshMasterControllers()
{
    masterControllers = FindAllLoaded<AutomatorMasterController>();
}

void KLT4_MovingHeadOptionsGUI::switchDevices(bool on)
{
    for (AutomatorMasterController& head : Living(masterControllers))
        on ? head.TurnOn() : head.TurnOff();
}

void KLT4_MovingHeadOptionsGUI::applyRandomPreset()
{
    ApplyOneOf(*presetList, masterControllers);
}

void KLT4_MovingHeadOptionsGUI::applyColorScheme(int scheme)
{
    for (AutomatorMasterController& head : Living(masterControllers))
        head.SetCurrentColorScheme(scheme);
}
