/*
 * Builds the preset toggles once at the start, and on each change of ride brings the controls into
 * line with the new ride. The sliders are set first, then either the colour change or the fixed
 * colours with the strobe. Values are set through the controls rather than silently, so the
 * listeners of the panel take part just as when the operator moves them. The base class goes first
 * in both steps, as it supplies the controllers used here.
 */
#include "effects/lightpanels/LightsGUI.h"

#include "engine/ui/graphics/Image.h"
#include "interface/hud/tabs/TabCompanions.h"

using namespace engine;

namespace {

// Toggle and entry belong together by their position, so the toggles must stand in the order of
// the list. Surplus toggles or entries are passed over.
template <class Matches>
void switchOnWhere(const Transform& panel, const LightColorList& list, Matches matches)
{
    const Refs<ui::Toggle> toggles = panel.FindAllInChildren<ui::Toggle>();
    for (int i = 0; i < std::min(Count(toggles), Count(list.MultiColorList())); ++i) {
        if (matches(list.MultiColorList()[i]))
            toggles[i]->SetOn(true);
    }
}

} // namespace

void LightsGUI::Describe(Fields<LightsGUI>& fields)
{
    fields.Inherit<AbstractLightPanel>();
    fields.Required("presetList", &LightsGUI::presetList);
    fields.Required("targetPanelChangeColors", &LightsGUI::targetPanelChangeColors);
    fields.Required("color2Preview", &LightsGUI::color2Preview);
    fields.Required("color3Preview", &LightsGUI::color3Preview);
    fields.Required("changeToggle", &LightsGUI::changeToggle);
    fields.Required("colorChangeSpeedSlider", &LightsGUI::colorChangeSpeedSlider);
    fields.Required("lightIntensitySlider", &LightsGUI::lightIntensitySlider);
    fields.Required("strobeSpeedSlider", &LightsGUI::strobeSpeedSlider);
}

void LightsGUI::OnStart()
{
    AbstractLightPanel::OnStart();
    buildPresets();
}

void LightsGUI::RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide)
{
    AbstractLightPanel::RideChanged(newActiveRide, oldRide);
    const auto* stroboController = newActiveRide.FindInChildren<RideSpotlightsStrobo>();
    // A ride that lacks one of the three leaves the controls as they stand.
    if (!LightController || !ChangeController || !stroboController)
        return;

    colorChangeSpeedSlider->SetValue(ChangeController->WaitInterval());
    // The slider runs against the period: a period of 0.05 s puts it at 0.1501, and a shorter
    // period puts it higher.
    strobeSpeedSlider->SetValue(SlowestStrobe - stroboController->WaitInterval());
    lightIntensitySlider->SetValue(LightController->Intensity());

    if (ChangeController->IsOn()) {
        showColorChange();
    } else {
        showFixedColors();
        // The strobe is taken over only when the colour change is off.
        if (stroboController->IsActive())
            strobeToggle->SetOn(true);
    }

    const Transform* colorArea = targetPanelSingleColors->Parent();
    auto* group = colorArea ? colorArea->FindComponent<ui::ToggleGroup>() : nullptr;
    // Comes last, since the steps above may have switched on a colour toggle although no spotlight
    // is lit.
    if (group && !Contains(LightController->GetOnStates(), true))
        group->SwitchAllOff();
}

void LightsGUI::buildPresets()
{
    Transform& panel = *targetPanelChangeColors;
    // The sub-tab is active only while it is joined to its arrow. It is inactive again when the
    // toggles are collected, which is why that search includes inactive ones.
    panel.GetObject().SetActive(true);
    const int place = panel.SiblingIndex();
    // The arrow is sought on the sibling just before the panel. A panel in first place has none,
    // and place - 1 would be no valid index.
    auto* arrow =
        panel.Parent() && place > 0 ? panel.Parent()->Child(place - 1).FindComponent<TabButtonState>() : nullptr;
    if (auto* tab = panel.FindComponent<SubTabItem>(); tab && arrow)
        arrow->subscribeToTabItem(*tab);
    panel.GetObject().SetActive(false);

    const auto& presets = presetList->MutliColorPresetList();
    const Refs<ui::Toggle> toggles = panel.FindAllInChildren<ui::Toggle>(Include::Inactive);
    for (int i = 0; i < std::min(Count(toggles), Count(presets)); ++i) {
        addPreview(*presets[i], toggles[i]->GetTransform());
        // The position of the toggle is the index of the preset, so a toggle going off has nothing
        // to report.
        toggles[i]->OnValueChanged.Subscribe(this, [this, i](bool on) {
            if (on && ChangeController)
                ChangeController->SetPresetIndex(i);
        });
    }
}

void LightsGUI::addPreview(const LightColorList& preset, Transform& toggle) const
{
    const std::vector<MultiColor>& steps = preset.MultiColorList();
    const Object& preview = createControl(steps.size() == 2 ? *color2Preview : *color3Preview, &toggle);
    for (int step = 0; const ui::RawImage* image : preview.FindAllInChildren<ui::RawImage>()) {
        // A raw image under another parent is skipped without using up a step. Steps for which no
        // image is left are not shown.
        if (image->GetTransform().Parent()->Name() == "Preview" && IsIndex(steps, step))
            showColors(steps[step++], *image);
    }
}

void LightsGUI::showColorChange()
{
    const Refs<ui::Toggle> presets = targetPanelChangeColors->FindAllInChildren<ui::Toggle>();
    if (IsIndex(presets, ChangeController->PresetIndex()))
        presets[ChangeController->PresetIndex()]->SetOn(true);
    changeToggle->SetOn(true);
}

void LightsGUI::showFixedColors()
{
    if (LightController->GetColors().empty())
        return;
    const std::vector<Color>& shown = LightController->GetColors();
    // A single colour counts as both: red alone gives red and red, which fits the single entry
    // red. Red and blue fit only a pair in that order, not blue and red.
    const Color first = shown[0], second = shown[shown.size() > 1 ? 1 : 0];
    switchOnWhere(*targetPanelDualColors, *dualColorList, [&](const MultiColor& entry) {
        return entry.colors.size() == 2 && entry.First() == first && entry.Second() == second;
    });
    switchOnWhere(*targetPanelSingleColors, *singleColorList,
                  [&](const MultiColor& entry) { return entry.First() == first && entry.First() == second; });
}
