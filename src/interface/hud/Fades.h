#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/canvas/Graphic.h"

/// Plays a kept tween towards its end or back to its start.
inline void PlayTowards(const engine::Tween& tween, bool end)
{
    if (end)
        tween.PlayForward();
    else
        tween.PlayBackward();
}

/// The display's colour fade: in-out exponential, with the graphic as its target.
inline engine::Tween FadeColor(engine::ui::Graphic& graphic, engine::Color to, float seconds)
{
    using engine::ui::Graphic;
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds).SetEase(engine::Ease::InOutExpo);
}
