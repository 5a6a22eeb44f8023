/*
 * Connects a panel of toggles, controls and keys to the lights of the active ride. On start it
 * pairs toggles with the entries of two colour lists and maps the keys, and RideChanged supplies
 * the light controllers that all of this acts on. Colour choices and the switching of the
 * automatic colour change wait for the next frame in one shared slot, where a later request
 * replaces an earlier one. Intensity, strobe and speeds take effect at once.
 */
#include "effects/lightpanels/AbstractLightPanel.h"

#include "engine/ui/graphics/Image.h"
#include "foundation/core/GradientTextureUtility.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;

namespace {

constexpr int LastColorKey = 9;

bool isOperating()
{
    return rides::ActiveRideRegistrar::Instance().ActiveRide() != nullptr;
}

std::function<void()> whileOperating(std::function<void()> action)
{
    // The ride is asked for when the key is used, not when it is mapped, so the keys can be mapped
    // once, before a ride is active.
    return [action = std::move(action)] {
        if (isOperating())
            action();
    };
}

// Taken by value so that the routine owns the action across the wait; a reference could dangle by
// the next frame.
Routine inNextFrame(std::function<void()> action)
{
    co_await NextFrame();
    action();
}

/// As many of the panel's toggles as the list has entries for.
Refs<ui::Toggle> togglesFor(const LightColorList& list, const Transform& panel)
{
    Refs<ui::Toggle> toggles = panel.FindAllInChildren<ui::Toggle>();
    // The callers use a toggle's position as its index into the list, so surplus toggles have to
    // go: ten toggles and eight entries leave eight. The two left over stay without a colour, a
    // handler or a key.
    if (toggles.size() > list.MultiColorList().size()) {
        Log::Error("{} has more toggles than colours", panel.Path());
        toggles.resize(list.MultiColorList().size());
    }
    return toggles;
}

} // namespace

// Finds the component on the light controller's own object. It is null without a controller, an
// active ride or such a component, so one test is enough for the caller.
template <class T>
T* AbstractLightPanel::operated() const
{
    return LightController && isOperating() ? LightController->FindComponent<T>() : nullptr;
}

void AbstractLightPanel::Describe(Fields<AbstractLightPanel>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("singleColorList", &AbstractLightPanel::singleColorList);
    fields.Required("dualColorList", &AbstractLightPanel::dualColorList);
    fields.Required("targetPanelSingleColors", &AbstractLightPanel::targetPanelSingleColors);
    fields.Required("targetPanelDualColors", &AbstractLightPanel::targetPanelDualColors);
    fields.Required("strobeToggle", &AbstractLightPanel::strobeToggle);
    fields.Operation("changeIntensity", &AbstractLightPanel::changeIntensity);
    fields.Operation("changeStrobeMode", &AbstractLightPanel::changeStrobeMode);
    fields.Operation("changeStrobeSpeed", &AbstractLightPanel::changeStrobeSpeed);
    fields.Operation("changeChangeMode", &AbstractLightPanel::changeChangeMode);
    fields.Operation("changeChangeSpeed", &AbstractLightPanel::changeChangeSpeed);
}

void AbstractLightPanel::changeIntensity(float value)
{
    if (LightController)
        LightController->SetIntensity(value);
}

void AbstractLightPanel::changeStrobeMode(bool value)
{
    if (auto* strobe = operated<RideSpotlightsStrobo>())
        value ? strobe->StartStrobo() : strobe->StopStrobo();
}

void AbstractLightPanel::changeStrobeSpeed(float value)
{
    if (auto* strobe = operated<RideSpotlightsStrobo>())
        strobe->SetWaitInterval(SlowestStrobe - value);
}

void AbstractLightPanel::changeChangeMode(bool value)
{
    defer([this, value] {
        // Looked up only when the deferred action runs, so it is the component of the ride that is
        // active by then.
        auto* change = operated<RideSpotlightsLightChange>();
        if (!change)
            return;
        if (value)
            return change->StartLightChange();
        change->StopLightChange();
        colorChangeEnded();
    });
}

void AbstractLightPanel::changeChangeSpeed(float value)
{
    if (auto* change = operated<RideSpotlightsLightChange>())
        change->SetWaitInterval(value);
}

void AbstractLightPanel::OnStart()
{
    buildSingleColors();
    mapOffAndStrobeKeys();
    buildDualColors();
}

void AbstractLightPanel::RideChanged(rides::Ride& newActiveRide, rides::Ride*)
{
    // Both are overwritten even when nothing is found, so the panel does not go on driving the
    // previous ride's lights. That is why the users of these two test for null.
    LightController = newActiveRide.FindInChildren<RideLightsController>();
    ChangeController = newActiveRide.FindInChildren<RideSpotlightsLightChange>();
}

void AbstractLightPanel::showColors(const MultiColor& entry, const SceneItem& holderOfRawImage)
{
    auto* image = holderOfRawImage.FindInChildren<ui::RawImage>();
    // A missing image is only logged; buildDualColors still gives the toggle its handler and its
    // key.
    if (!image)
        return Log::Error("{} has no raw image for its colours", holderOfRawImage.Path());
    std::vector<Color> colors;
    std::ranges::transform(entry.colors, std::back_inserter(colors), RideSpotlightColors::ColorForName);
    image->SetTexture(GradientTextureUtility::CreateGradientTexture(colors, TextureFilter::Point, true));
}

void AbstractLightPanel::buildSingleColors()
{
    for (int i = 0; const Ref<ui::Toggle>& toggle : togglesFor(*singleColorList, *targetPanelSingleColors)) {
        const Color color = singleColorList->MultiColorList()[i].First();
        if (auto* image = findPart<ui::Image>(*toggle, "Color"))
            image->SetColor(color);
        else
            Log::Error("{} has no image called Color", toggle->Path());
        toggle->OnValueChanged.Subscribe(this, [this, color](bool on) { changeColors(color, color, on); });
        // The number is raised after its use as an index, so entry 0 answers to Light1. The action
        // keeps its own Ref and tests it, as the toggle may be gone when the key is used.
        mapColorKey(++i, [toggle] {
            if (toggle)
                toggle->SetOn(!toggle->IsOn());
        });
    }
}

void AbstractLightPanel::buildDualColors()
{
    for (int i = 0; const Ref<ui::Toggle>& toggle : togglesFor(*dualColorList, *targetPanelDualColors)) {
        const MultiColor& entry = dualColorList->MultiColorList()[i];
        showColors(entry, *toggle);
        toggle->OnValueChanged.Subscribe(this,
                                         [this, entry](bool on) { changeColors(entry.First(), entry.Second(), on); });
        // The numbers go on after the single colours: with six of those, the first dual entry gets
        // Light7 and the fourth, number 10, gets no key. Unlike a single colour's key, this one
        // only switches on, so using it again changes nothing.
        mapColorKey(Count(singleColorList->MultiColorList()) + ++i, [toggle] {
            if (toggle)
                toggle->SetOn(true);
        });
    }
}

void AbstractLightPanel::mapOffAndStrobeKeys()
{
    const auto switchOff = [this] {
        // A toggle that stayed lit would not answer to its own key any more.
        const auto* any = targetPanelSingleColors ? targetPanelSingleColors->FindInChildren<ui::Toggle>() : nullptr;
        // The group is reached through the first toggle found; without a toggle or a group this
        // step is skipped.
        if (any && any->Group())
            any->Group()->SwitchAllOff();
        // Needed even if no toggle was lit and so none reports a change. Coming last, it also
        // replaces whatever the toggles have just deferred.
        changeColors({}, {}, false);
    };
    // Works the toggle rather than the strobe, so the panel shows the state while the key is held.
    const auto holdStrobe = [this](bool held) {
        if (strobeToggle)
            strobeToggle->SetOn(held);
    };
    KeyboardInputProcessor& keyboard = KeyboardInputProcessor::Instance();
    keyboard.UpdateKeyMapping(this, {.key = "LightOnOff", .onKeyUp = whileOperating(switchOff)});
    keyboard.UpdateKeyMapping(this, {.key = "Strobe",
                                     .onKeyDown = whileOperating(std::bind_front(holdStrobe, true)),
                                     .onKeyUp = whileOperating(std::bind_front(holdStrobe, false))});
}

void AbstractLightPanel::mapColorKey(int number, std::function<void()> action)
{
    if (number <= LastColorKey)
        KeyboardInputProcessor::Instance().UpdateKeyMapping(
            this, {.key = fmt::format("Light{}", number), .onKeyUp = whileOperating(std::move(action))});
}

void AbstractLightPanel::changeColors(Color first, Color second, bool on)
{
    // Stopped at once, so that a running colour change does not paint over the chosen colours.
    if (ChangeController)
        ChangeController->StopLightChange();
    // Copies the colours and the state, since the parameters are gone when the action runs in the
    // next frame.
    defer([=, this] {
        if (!LightController)
            return;
        LightController->SetOnState({on, on}, true);
        // Switching off leaves the colours alone, so the empty ones that the off key passes are
        // not applied.
        if (on)
            LightController->SetColors({first, second});
    });
}

void AbstractLightPanel::defer(std::function<void()> action)
{
    // Drops the action that is still waiting, so at most one is pending. When several toggles
    // report a change in the same frame, just the last report reaches the lights.
    StopAllRoutines();
    StartRoutine(inNextFrame(std::move(action)));
}
