/*
 * Two toggles drive two groups of elements, matched by mode. The chooser collects the loaded
 * elements once at its start, so later ones are not switched. A toggle's change runs through
 * show(), which passes the new value to the matching elements and then raises UIModeChanged.
 */
#include "interface/hud/shell/GUIModeChooser.h"

#include "engine/scene/Search.h"
#include "engine/ui/controls/ScrollView.h"

using namespace engine;

void GUIModeElement::Describe(Fields<GUIModeElement>& fields)
{
    fields.Optional("mode", &GUIModeElement::mode);
    fields.Optional("cGroup", &GUIModeElement::cGroup);
}

ui::CanvasGroup& GUIModeElement::group()
{
    return cGroup ? *cGroup : GetObject().FindOrAdd<ui::CanvasGroup>();
}

void GUIModeElement::SetVisibility(bool visible)
{
    SetVisibilityWithoutActivation(visible);
    // A switch still pending from an earlier call is dropped, or a hide followed at once by a show
    // could end with the object inactive.
    activation.Stop();
    activation = CallAfter(0, [this, visible] { group().GetObject().SetActive(visible); });
}

void GUIModeElement::SetVisibilityWithoutActivation(bool visible)
{
    group().SetAlpha(visible ? 1 : 0);
    group().SetInteractable(visible);
    group().SetBlocksPointer(visible);
    for (ui::ScrollView* view : FindAllInChildren<ui::ScrollView>(Include::Inactive))
        view->SetEnabled(visible);
}

void GUIModeChooser::Describe(Fields<GUIModeChooser>& fields)
{
    fields.Required("controlToggle", &GUIModeChooser::controlToggle);
    fields.Required("customizeToggle", &GUIModeChooser::customizeToggle);
}

void GUIModeChooser::OnStart()
{
    elements = FindAllLoaded<GUIModeElement>();
    controlToggle->OnValueChanged.Subscribe(this, [this](bool on) { show(GUIMode::Control, on); });
    customizeToggle->OnValueChanged.Subscribe(this, [this](bool on) { show(GUIMode::Customize, on); });

    controlToggle->SetOn(true);
    customizeToggle->SetOn(false);
    // Both modes are applied by hand as well, so the elements agree with the toggles even if
    // setting a toggle to the value it already had raises no change.
    show(GUIMode::Control, controlToggle->IsOn());
    show(GUIMode::Customize, customizeToggle->IsOn());
}

void GUIModeChooser::show(GUIMode mode, bool visible)
{
    for (GUIModeElement* element : elements)
        if (element && element->Mode() == mode)
            element->SetVisibility(visible);
    UIModeChanged.Raise();
}
