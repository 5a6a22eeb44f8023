/*
 * Rebuilds the running-light tab whenever the active ride changes. RideChanged clears the tab and
 * starts build, which a frame later makes a panel and a sub-panel for each light that has
 * programs, and finally has the TabController reload its tabs. From then on the controls work
 * without this class: their listeners act directly on the light, its programs or one another.
 * Validate must have passed before anything is built, because the builders use the parts of the
 * prefabs without testing for them.
 */
#include "effects/lightpanels/LauflichtTabGenerator.h"

#include "effects/lights/RideSpotlightsStrobo.h"
#include "engine/ui/controls/Slider.h"
#include "interface/hud/tabs/TabCompanions.h"
#include "interface/hud/tabs/Unfolding.h"
#include "interface/hud/widgets/ToggleAids.h"

using namespace engine;

namespace {

// The highest count the repeat button reaches before it starts again at 0.
constexpr int MostRepeats = 5;

} // namespace

void LauflichtTabGenerator::Describe(Fields<LauflichtTabGenerator>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("runningLightPanelPrefab", &LauflichtTabGenerator::runningLightPanelPrefab);
    fields.Required("runningLightPresetPrefab", &LauflichtTabGenerator::runningLightPresetPrefab);
    fields.Required("runningLightSubPanelPrefab", &LauflichtTabGenerator::runningLightSubPanelPrefab);
}

// Tests each part that the builders dereference unchecked. A part newly used there needs its test
// here as well. The arrow and the all-or-none control are not demanded, since the builders do
// without them.
Status LauflichtTabGenerator::Validate() const
{
    if (!TargetPanel() || !TargetPanel()->FindComponent<TabController>())
        return Fail("targetPanel needs a TabController");

    const Object& panel = *runningLightPanelPrefab;
    if (!findPart<ui::Toggle>(panel, "StateToggle") || !findPart<ui::Toggle>(panel, "AutoToggle") ||
        !panel.FindInChildren<ui::Slider>() || !panel.FindInChildren<ui::Button>())
        return Fail("runningLightPanelPrefab lacks one of its controls");

    const Object& subPanel = *runningLightSubPanelPrefab;
    const auto* repeat = findPart<ui::Button>(subPanel, "RepeatButton");
    if (!subPanel.FindComponent<SubTabItem>() || !subPanel.GetTransform().FindDescendant("Content") || !repeat ||
        !repeat->FindInChildren<ui::Text>() || !findPart<ui::Toggle>(subPanel, "DuringStrobeToggle") ||
        !findPart<ui::Toggle>(subPanel, "CycleToggle") || !findPart<ui::Toggle>(subPanel, "RandomToggle"))
        return Fail("runningLightSubPanelPrefab lacks one of its controls");

    const Object& entry = *runningLightPresetPrefab;
    if (!entry.FindInChildren<ui::Toggle>() || !entry.FindInChildren<ui::Text>())
        return Fail("runningLightPresetPrefab needs a toggle and a text");
    return {};
}

void LauflichtTabGenerator::RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    TargetPanel()->FindComponent<TabController>()->Clear();
    // Ends a build that is still waiting for its frame. Otherwise two ride changes within one
    // frame would fill the tab with the panels of both rides.
    StopAllRoutines();
    StartRoutine(build(newActiveRide));
}

Routine LauflichtTabGenerator::build(Ref<rides::Ride> ride)
{
    co_await NextFrame();
    // The ride or the panel may have gone during the frame of waiting, so both are tested again.
    if (!ride || !TargetPanel())
        co_return;
    for (AbstractRunningLight* light : ride->FindAllInChildren<AbstractRunningLight>()) {
        if (auto* programs = light->FindComponent<SelectedRunningLightPrograms>())
            buildPanels(*light, *programs);
        else
            Log::Warning("{} has no SelectedRunningLightPrograms, and so no panel", light->Path());
    }
    // Runs after the loop, when the sub-panels of all lights exist.
    TargetPanel()->FindComponent<TabController>()->ReloadTabs();
}

void LauflichtTabGenerator::buildPanels(AbstractRunningLight& light, SelectedRunningLightPrograms& programs)
{
    Object& panel = createControl(*runningLightPanelPrefab);
    panel.SetName(light.Name());
    setLocalizedText(panel, "Customization/" + light.Name());
    wirePanel(panel, light, programs);

    Object& subPanel = createControl(*runningLightSubPanelPrefab);
    subPanel.SetName(light.Name() + " programs");
    listPrograms(*subPanel.GetTransform().FindDescendant("Content"), programs);
    wireSubPanel(subPanel, light, programs);

    // The arrow subscribes before the tab is closed, so it is already listening when the tab takes
    // its first state.
    SubTabItem& tab = *subPanel.FindComponent<SubTabItem>();
    if (auto* arrow = panel.FindInChildren<TabButtonState>())
        arrow->subscribeToTabItem(tab);
    tab.Close();

    // This is the first button found in the panel, so a prefab with several must have the opener
    // in front. Its earlier listeners are dropped, which leaves folding the sub-panel as what a
    // click does.
    ui::Button& opener = *panel.FindInChildren<ui::Button>();
    TabController& tabs = *TargetPanel()->FindComponent<TabController>();
    opener.OnClick.RemoveAllListeners();
    opener.OnClick.Subscribe(&tab, [&tabs, &tab] { ToggleAndReveal(tabs, tab); });
}

// The panels outlast a ride that is unloaded, so each listener is owned by what it acts on.
void LauflichtTabGenerator::wirePanel(const Object& panel, AbstractRunningLight& light,
                                      SelectedRunningLightPrograms& programs)
{
    ui::Toggle& state = *findPart<ui::Toggle>(panel, "StateToggle");
    // The state is shown silently and before the listeners subscribe. A light that is already on
    // is therefore not moved on to another program merely because its panel is built.
    state.SetOnSilently(light.IsOn());
    state.OnValueChanged.Subscribe(&light, &AbstractRunningLight::SetIsOn);
    // Switching a light on also moves it to its next program; switching it off leaves the program
    // alone.
    state.OnValueChanged.Subscribe(&programs, [&programs](bool on) {
        if (on)
            programs.nextProgram();
    });

    ui::Slider& slider = *panel.FindInChildren<ui::Slider>();
    slider.OnValueChanged.Subscribe(&light, [&light](float speed) { light.Speed = speed; });
    // This listener runs the other way, from the programs to the panel. The slider owns it,
    // because the panel can go while the old ride stays loaded.
    programs.AutomaticUsed.Subscribe(&slider, &ui::Slider::SetValue);

    ui::Toggle& automatic = *findPart<ui::Toggle>(panel, "AutoToggle");
    // While the automatic is on, the slider only displays and cannot be moved by hand.
    automatic.OnValueChanged.Subscribe(&slider, [&slider](bool on) { slider.SetInteractable(!on); });
    automatic.OnValueChanged.Subscribe(&programs, &SelectedRunningLightPrograms::SetUseAutomatic);
}

void LauflichtTabGenerator::wireSubPanel(const Object& panel, AbstractRunningLight& light,
                                         SelectedRunningLightPrograms& programs)
{
    ui::Toggle& duringStrobe = *findPart<ui::Toggle>(panel, "DuringStrobeToggle");
    // The toggle has the opposite sense of the light's flag: a light with DeactivateOnStrobe true
    // shows the toggle off, and switching the toggle on sets the flag to false.
    duringStrobe.SetOnSilently(!light.DeactivateOnStrobe());
    duringStrobe.OnValueChanged.Subscribe(&light, [&light](bool on) {
        light.SetDeactivateOnStrobe(!on);
        // Looked up at each change, from the root of the light's own ride; a ride without this
        // component just keeps the flag.
        if (auto* pause = rides::Ride::RootOf(light).FindInChildren<DisableRunningLightsWhileStrobe>())
            pause->Refresh();
    });

    for (const bool random : {false, true}) {
        ui::Toggle& mode = *findPart<ui::Toggle>(panel, random ? "RandomToggle" : "CycleToggle");
        mode.OnValueChanged.Subscribe(&programs, [&programs, random](bool on) {
            // Each mode answers only to coming on. When one toggle goes off as the other comes on,
            // the order of the two events does not matter.
            if (on)
                programs.SetUseRandom(random);
        });
    }

    ui::Button& repeat = *findPart<ui::Button>(panel, "RepeatButton");
    repeat.OnClick.Subscribe(&programs, [&programs, &repeat] {
        // From 0, five clicks count up to 5 and the sixth returns to 0. The label is written from
        // the count read back afterwards.
        programs.SetRepeats(programs.Repeats() < MostRepeats ? programs.Repeats() + 1 : 0);
        repeat.FindInChildren<ui::Text>()->SetText(fmt::format("repeat {}x", programs.Repeats()));
    });
}

void LauflichtTabGenerator::listPrograms(Transform& content, SelectedRunningLightPrograms& programs)
{
    // Without a list the sub-panel stays, with no entries in its content.
    if (!programs.AvailablePrograms())
        return;
    Refs<ui::Toggle> toggles;
    for (const SharedProgram& program : programs.AvailablePrograms()->AllPrograms()) {
        const Object& entry = createControl(*runningLightPresetPrefab, &content);
        entry.FindInChildren<ui::Text>()->SetText(program->ProgramName());
        ui::Toggle& toggle = *toggles.emplace_back(entry.FindInChildren<ui::Toggle>());
        // Set silently and before the listener subscribes, so filling the list does not add each
        // program again.
        toggle.SetOnSilently(true);
        // The program is captured by copy, so the listener does not depend on the list's own
        // element.
        toggle.OnValueChanged.Subscribe(&programs, [&programs, program](bool on) {
            on ? programs.addProgram(program) : programs.removeProgram(program);
        });
    }

    // The toggles are handed over last, when the list is complete; the vector must not be used
    // after the move.
    if (auto* allOrNone = content.FindInChildren<SetAllNoneInToggleGroup>())
        allOrNone->SetToggleGroup(std::move(toggles));
    else
        Log::Info("No Set All None In Toggle Group");
}
