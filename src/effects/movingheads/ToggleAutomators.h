#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

/// Steps the lamp on its object through colours. The settings take effect with `recalculate`; with an interval of 0, or
/// without colours, the lamp keeps the one it has.
class AutomatorToggleColorArray : public engine::Component {
public:
    void recalculate();

    /// Seconds for each colour.
    float IntervalTime = 0;
    std::vector<engine::Color> AvailableColors;
    /// How many seconds into the round of colours it begins.
    float LoopProgress = 0;

protected:
    void OnStart() override { recalculate(); }

private:
    void show(int index);
    void nextColor() { show(currentColor + 1); }

    int currentColor = 0;
};

/// Steps the SpotlightController on its object through cookies, if it has an interval and cookies when it starts.
class AutomatorToggleCookieArray : public engine::Component {
public:
    /// Seconds for each cookie.
    float IntervalTime = 0;
    std::vector<std::shared_ptr<engine::Texture>> AvailableCookies;

protected:
    void OnStart() override;

private:
    void show(int index);

    int currentCookie = 0;
};
