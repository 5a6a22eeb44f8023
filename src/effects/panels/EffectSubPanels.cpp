/*
 * Builds the groups of toggles with which a user picks colour schemes and movement presets. Both
 * kinds of panel go the same way: createPanel makes the titled group, findButtonTemplate looks up
 * the toggle to copy, and createButton makes a copy for each choice. The handlers keep their own
 * copy of the effects and filter it by kind each time they act. A preset panel must be given its
 * list and handler by Initialize before it builds anything.
 */
#include "effects/panels/EffectSubPanels.h"

#include "effects/lasers/LaserPresetController.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "engine/core/Lists.h"
#include "engine/scene/Search.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "foundation/core/GradientTextureUtility.h"

using namespace engine;

namespace {

constexpr float ColorButtonSize = 30;
constexpr float PresetButtonSize = 50;
constexpr float RandomButtonSize = 60;
constexpr float SecondsPerRandomPreset = 5;

void SetButtonText(const SceneItem& button, std::string_view words)
{
    if (auto* text = button.FindInChildren<ui::Text>())
        text->SetText(words);
}

// The scheme is an index from 0 that the devices look up themselves. Kinds other than lasers and
// moving heads are ignored.
void ApplyScheme(int scheme, const EffectSpecifications& effects, EffectType type)
{
    if (type == EffectType::LASER)
        for (LaserPresetController* laser : DevicesOf<LaserPresetController>(effects, type))
            laser->SetColorSchemeIndex(scheme);
    else if (type == EffectType::MOVINGHEAD)
        for (AutomatorMasterController* head : DevicesOf<AutomatorMasterController>(effects, type))
            head->SetCurrentColorScheme(scheme);
}

} // namespace

void ShowColorScheme(const SceneItem& button, const ColorScheme& scheme)
{
    // Point filtering keeps a hard edge between neighbouring colours; a smoothing filter would
    // blur the stripes into each other.
    if (auto* image = button.FindInChildren<ui::RawImage>())
        image->SetTexture(GradientTextureUtility::CreateGradientTexture(scheme.colors, TextureFilter::Point, true));
}

Object& AbstractEffectSubPanel::createPanel(Object& subPanelHolder, const Object& subPanelPrefab,
                                            const std::string& panelName)
{
    Object& panel = Instantiate(subPanelPrefab, &subPanelHolder.GetTransform());
    panel.SetName(panelName);
    panel.SetActive(true);
    // The plain name is written first, so a panel without a localized label still has a title.
    // With a label, "Colors" becomes the term "Effects/Colors".
    SetButtonText(panel, panelName);
    if (auto* title = panel.FindInChildren<ui::LocalizedLabel>())
        title->SetTerm("Effects/" + panelName);
    return panel;
}

// Gives null both when no object has that name and when the object has no toggle. Callers then
// return a panel with a title and no buttons.
const ui::Toggle* AbstractEffectSubPanel::findButtonTemplate(std::string_view name)
{
    const Object* found = FindObject(name, Include::Templates);
    const auto* toggle = found ? found->FindComponent<ui::Toggle>() : nullptr;
    if (!toggle)
        Log::Warning("There is no toggle called {}, so an effect's options stay empty", name);
    return toggle;
}

ui::Toggle& AbstractEffectSubPanel::createButton(Object& subPanel, const ui::Toggle& buttonTemplate, std::string name,
                                                 float size)
{
    Object& button = Instantiate(buttonTemplate, &subPanel.GetTransform());
    // Under the template's name, the copy could be taken for it.
    button.SetName(std::move(name));
    button.SetActive(true);
    // Adds the layout element if the template has none. createRandomButton relies on this when it
    // fetches the element without a test.
    auto& layout = button.FindOrAdd<ui::LayoutElement>();
    layout.SetMinWidth(size);
    layout.SetMinHeight(size);
    auto& toggle = *button.FindComponent<ui::Toggle>();
    // Buttons made for one sub-panel share the group on its root, the random one included.
    toggle.SetGroup(subPanel.FindComponent<ui::ToggleGroup>());
    return toggle;
}

Object& EffectColorPanel::createColorPanelInstance(const EffectSpecifications& effects, Object& subPanelHolder,
                                                   const Object& subPanelPrefab, const EffectPieceColorList& colorList,
                                                   EffectType effectType)
{
    Object& subPanel = createPanel(subPanelHolder, subPanelPrefab, "Colors");
    const ui::Toggle* buttonTemplate = findButtonTemplate("EffectColorInstanceButtonPrefab");
    // The template is tested in the loop condition, so a missing one means no rounds at all.
    for (int i = 0; buttonTemplate && i < Count(colorList.colorSchemes); ++i) {
        // Names count from 1 but schemes from 0: "Scheme 1" applies index 0.
        ui::Toggle& button = createButton(subPanel, *buttonTemplate, fmt::format("Scheme {}", i + 1), ColorButtonSize);
        ShowColorScheme(button, colorList.colorSchemes[i]);
        // The index and the effects are captured by value because the handler runs long after this
        // call has returned. It acts only on switching on, or leaving a scheme would apply it once
        // more.
        button.OnValueChanged.Subscribe(this, [i, effects, effectType](bool on) {
            if (on)
                ApplyScheme(i, effects, effectType);
        });
    }
    return subPanel;
}

// Has to run before createPresetPanel, which reads the list; the buttons later call the handler
// and filter by the type.
template <class T>
void EffectPresetPanel<T>::Initialize(std::shared_ptr<AbstractPresetList<T>> presetList,
                                      PresetChangeHandler changePresetHandler, EffectType type)
{
    presets = std::move(presetList);
    presetChangeHandler = std::move(changePresetHandler);
    effectType = type;
}

template <class T>
Object& EffectPresetPanel<T>::createPresetPanel(const EffectSpecifications& effects, Object& subPanelHolder,
                                                const Object& subPanelPrefab, std::shared_ptr<Sprite> randomIcon)
{
    Object& subPanel = createPanel(subPanelHolder, subPanelPrefab, "Movement");
    const ui::Toggle* buttonTemplate = findButtonTemplate("EffectInstanceButtonPrefab");
    if (!buttonTemplate)
        return subPanel;
    // Made before the numbered buttons, so that it leads the group.
    createRandomButton(subPanel, *buttonTemplate, effects, std::move(randomIcon));
    int number = 0;
    for (const std::shared_ptr<T>& preset : presets->PresetList()) {
        // The counter is raised here and read again for the label, so the first preset is named
        // "Preset 1" and shows "1".
        ui::Toggle& button =
            createButton(subPanel, *buttonTemplate, fmt::format("Preset {}", ++number), PresetButtonSize);
        SetButtonText(button, std::to_string(number));
        // Capturing the shared pointer keeps the preset alive for as long as the handler exists,
        // whatever happens to the list.
        button.OnValueChanged.Subscribe(this, [this, preset, effects](bool on) {
            if (on)
                apply(preset, effects);
        });
    }
    return subPanel;
}

template <class T>
void EffectPresetPanel<T>::createRandomButton(Object& subPanel, const ui::Toggle& instanceButtonPrefab,
                                              const EffectSpecifications& effects, std::shared_ptr<Sprite> randomIcon)
{
    ui::Toggle& button = createButton(subPanel, instanceButtonPrefab, "Random", RandomButtonSize);
    auto& layout = *button.FindComponent<ui::LayoutElement>();
    layout.SetPreferredWidth(RandomButtonSize);
    layout.SetPreferredHeight(RandomButtonSize);
    SetButtonText(button, "");
    // A template without a "Content" object, or without an image on it, only loses the icon; the
    // button still works.
    const Transform* content = button.GetTransform().FindDescendant("Content");
    if (auto* icon = content ? content->FindComponent<ui::Image>() : nullptr) {
        icon->SetSprite(std::move(randomIcon));
        icon->SetColor(Color::Black);
    }
    button.OnValueChanged.Subscribe(this, [this, effects](bool on) {
        // Set before the routine starts, because the routine reads it ahead of its first draw.
        // Switching off therefore starts a routine that ends without drawing.
        playRandom = on;
        StartRoutine(playRandomPreset(effects));
    });
}

// Takes the effects by value: the routine lives on across its waits, and a reference could outlast
// what it refers to.
template <class T>
Routine EffectPresetPanel<T>::playRandomPreset(EffectSpecifications effects)
{
    // Draws first and waits afterwards, so presets change at 0, 5 and 10 s. The flag is read after
    // each wait: switched off at 7 s and left off, there is no draw at 10 s.
    while (playRandom) {
        apply(presets->RandomPreset(), effects);
        co_await Seconds(SecondsPerRandomPreset);
    }
}

template <class T>
void EffectPresetPanel<T>::apply(const std::shared_ptr<T>& preset, const EffectSpecifications& effects) const
{
    // A null preset, from the list or from a random draw, changes nothing. Filtering at each call
    // also drops effects that have gone since the panel was built.
    if (preset)
        for (EffectSpecification* effect : EffectsOfType(effects, effectType))
            presetChangeHandler(*effect, preset);
}

// The member functions are defined in this source file, so other files can link only to the
// instances named here. A further preset type needs its own line.
template class EffectPresetPanel<LaserShowPreset>;
template class EffectPresetPanel<MovingHeadPreset>;
