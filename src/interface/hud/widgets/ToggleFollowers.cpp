/*
 * Keeps parts of the interface in step with a toggle. On start the base finds the toggle,
 * subscribes the subclass's show to its value changes and calls it once with the current value, so
 * show alone covers both the first state and later ones. The fading variant prepares two tweens
 * and plays them in opposite directions, and applySettings swaps its images to invert the look.
 */
#include "interface/hud/widgets/ToggleFollowers.h"

#include "interface/hud/Fades.h"
#include "interface/hud/Triggers.h"

using namespace engine;

void ToggleFollower::Describe(Fields<ToggleFollower>& fields)
{
    fields.Optional("toggle", &ToggleFollower::toggle);
}

void ToggleFollower::OnStart()
{
    if (!toggle)
        toggle = FindComponent<ui::Toggle>();
    if (!toggle)
        return Log::Warning("{} has no toggle to follow", Path());
    toggle->OnValueChanged.Subscribe(this, &ToggleFollower::show);
    isSetup = true;
    showAgain();
}

void ToggleFollower::showAgain()
{
    // The toggle is tested as well, because it can be gone by the time a follower is enabled
    // again.
    if (isSetup && toggle)
        show(toggle->IsOn());
}

void ToggleAnimatorExtension::Describe(Fields<ToggleAnimatorExtension>& fields)
{
    fields.Inherit<ToggleFollower>();
    fields.Optional("selectTrigger", &ToggleAnimatorExtension::selectTrigger);
    fields.Optional("deselectTrigger", &ToggleAnimatorExtension::deselectTrigger);
}

void ToggleAnimatorExtension::show(bool isOn)
{
    Animator* animator = toggle->FindComponent<Animator>();
    // The bool is the reverse of the state: Normal is true while the toggle is off. An animator
    // without that parameter does not get the bool.
    if (animator && animator->HasParameter(ui::StateTrigger::Normal))
        animator->SetBool(ui::StateTrigger::Normal, !isOn);
    ChooseTrigger(animator, isOn, selectTrigger, deselectTrigger);
}

void ToggleExtension::Describe(Fields<ToggleExtension>& fields)
{
    fields.Inherit<ToggleFollower>();
    fields.Required("targetGraphic", &ToggleExtension::targetGraphic);
    fields.Required("spriteActive", &ToggleExtension::spriteActive);
    fields.Required("spriteInactive", &ToggleExtension::spriteInactive);
}

void SetActiveOfComponentByToggleStatus::Describe(Fields<SetActiveOfComponentByToggleStatus>& fields)
{
    fields.Inherit<ToggleFollower>();
    fields.Required("target", &SetActiveOfComponentByToggleStatus::target);
}

void SetActiveOfComponentByToggleStatus::show(bool isOn)
{
    if (target)
        target->SetEnabled(isOn);
}

void SwitchStateByGOActivation::Describe(Fields<SwitchStateByGOActivation>& fields)
{
    fields.Inherit<ToggleFollower>();
    fields.Required("on", &SwitchStateByGOActivation::on);
    fields.Required("off", &SwitchStateByGOActivation::off);
}

void SwitchStateByGOActivation::show(bool isOn)
{
    if (on)
        on->SetActive(isOn);
    if (off)
        off->SetActive(!isOn);
}

void SwitchStateByImageFading::Describe(Fields<SwitchStateByImageFading>& fields)
{
    fields.Inherit<ToggleFollower>();
    fields.Required("on", &SwitchStateByImageFading::on);
    fields.Required("off", &SwitchStateByImageFading::off);
}

void SwitchStateByImageFading::OnStart()
{
    // The base must run first, since Refresh reads the toggle that it finds.
    ToggleFollower::OnStart();
    Refresh();
}

void SwitchStateByImageFading::Refresh()
{
    const auto rebuild = [](Tween& tween, ui::Image& image, bool shown) {
        tween.Kill();
        // The fade is built from alpha 0 to 1 whichever state is shown: Complete leaves the image
        // opaque, Pause leaves it transparent at the start. That lets show play the same tween
        // either way later.
        image.SetColor(image.GetColor().WithAlpha(0));
        tween = FadeColor(image, image.GetColor().WithAlpha(1), 0.5f).Keep();
        if (shown)
            tween.Complete();
        else
            tween.Pause();
    };
    const bool isOn = toggle && toggle->IsOn();
    rebuild(onTween, *on, isOn);
    rebuild(offTween, *off, !isOn);
}

void SwitchStateByImageFading::show(bool isOn)
{
    PlayTowards(onTween, isOn);
    PlayTowards(offTween, !isOn);
}

void BoolValueGUISettings::Describe(Fields<BoolValueGUISettings>& fields)
{
    fields.Operation("applySettings", &BoolValueGUISettings::applySettings);
}

void BoolValueGUISettings::applySettings(Ref<Object> toggleControl)
{
    // The control is tested inside the delayed call, as it may be destroyed in between. Each call
    // swaps the images once more, so a second call brings back the first look.
    CallAfter(0, [toggleControl] {
        if (auto* fading = toggleControl ? toggleControl->FindInChildren<SwitchStateByImageFading>() : nullptr) {
            fading->SwapImages();
            fading->Refresh();
        }
    });
}
