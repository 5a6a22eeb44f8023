#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"

/// The hint line, in which the panels say why an input was refused.
class KLT4_TooltipHints : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_TooltipHints>& fields);

    /// Fades in for half a second, stays until `duration`, and fades out for another half. It replaces any other hint.
    void ShowTooltip(std::string_view hint, float duration);

protected:
    void OnWake() override;

private:
    engine::Tween fadeTo(engine::Color color);
    void showColor(engine::Color color);

    engine::Ref<engine::ui::Text> text;
    /// What the text stands on, to be read against a bright sky. It fades along.
    engine::Ref<engine::ui::CanvasGroup> plate;

    engine::Color initialColor;
};

/// A text that appears at once and fades away within three seconds.
class ShowTextHintGUI : public engine::Component {
public:
    static void Describe(engine::Fields<ShowTextHintGUI>& fields);

    /// With `localize` the text is a term.
    void showHint(const std::string& text);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::ui::Text> hintText;
    bool localize = true;

    engine::Tween tween;
};
