/*
 * Shows two kinds of short-lived text. The hint line fades in, waits and fades out through chained
 * tweens, and each step goes through showColor, which takes the plate along. The other text
 * replays one kept tween, made in OnStart, so that must have run before the first showHint.
 */
#include "interface/hud/messages/Hints.h"

#include "foundation/localization/Localization.h"
#include "interface/hud/Fades.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

void KLT4_TooltipHints::Describe(Fields<KLT4_TooltipHints>& fields)
{
    fields.Required("text", &KLT4_TooltipHints::text);
    fields.Optional("plate", &KLT4_TooltipHints::plate);
}

void KLT4_TooltipHints::OnWake()
{
    // This must be read before the first ShowTooltip, which fades towards it.
    initialColor = text->GetColor();
    ShowTooltip("", 0);
    showColor(initialColor);
}

void KLT4_TooltipHints::ShowTooltip(std::string_view hint, float duration)
{
    text->SetText(hint);
    text->GetObject().SetActive(true);
    const Color endColor = text->GetColor().WithAlpha(0);
    // Otherwise the fade-out of an earlier hint would go on and hide this one.
    KillTweens(*text);
    fadeTo(initialColor).OnComplete([this, endColor, duration] {
        // The delay counts from the end of the fade-in. A duration of 3 waits 2.5 seconds, starts
        // to fade at 3 and is gone at 3.5; one below 0.5 fades out as soon as the text is fully
        // in.
        fadeTo(endColor).SetDelay(std::max(0.0f, duration - FadeSeconds)).OnComplete([this] {
            text->GetObject().SetActive(false);
        });
    });
}

Tween KLT4_TooltipHints::fadeTo(Color color)
{
    const auto get = [this] { return text->GetColor(); };
    const auto set = [this](Color value) { showColor(value); };
    return TweenValue(text, get, set, color, FadeSeconds).SetEase(Ease::InOutExpo).OwnedBy(this);
}

void KLT4_TooltipHints::showColor(Color color)
{
    text->SetColor(color);
    // An empty hint leaves the plate invisible whatever the colour, so the text must be set before
    // the colour.
    if (plate)
        plate->SetAlpha(text->GetText().empty() ? 0 : color.a);
}

void ShowTextHintGUI::Describe(Fields<ShowTextHintGUI>& fields)
{
    fields.Required("hintText", &ShowTextHintGUI::hintText);
    fields.Optional("localize", &ShowTextHintGUI::localize);
    fields.Operation("showHint", &ShowTextHintGUI::showHint);
}

void ShowTextHintGUI::OnStart()
{
    tween = FadeColor(*hintText, hintText->GetColor().WithAlpha(0), 3).Keep();
    // Jumping to the end makes the text start out transparent.
    tween.Complete();
}

void ShowTextHintGUI::showHint(const std::string& text)
{
    // This brings back the start colour, also when the last hint is still fading.
    tween.Rewind();
    if (localize)
        Log::Info("Localize: {}", text);
    hintText->SetText(localize ? Localization::Instance().getString(text) : text);
    tween.PlayForward();
}
