#pragma once

#include "engine/scene/Component.h"

class RideTexturationTheme;

/// Base of what changes with its ride's theme, from its start on.
class ThemeFollower : public engine::Component {
protected:
    void OnStart() override;

    virtual void follow(const RideTexturationTheme& theme, const RideTexturationTheme* previous) = 0;
};

/// Gives each of the ride's theme-based parts the decoration that stands at the same place in the new theme's list.
class UpdateTexturablePartsOnThemeChange : public ThemeFollower {
private:
    void follow(const RideTexturationTheme& theme, const RideTexturationTheme* previous) override;
};

/// Has the TexturableObject beside it show the theme's back wall, or else its cash desk.
class RideThemeBackgroundObject : public ThemeFollower {
public:
    static void Describe(engine::Fields<RideThemeBackgroundObject>& fields);

private:
    void follow(const RideTexturationTheme& theme, const RideTexturationTheme* previous) override;

    bool isBackwall = true;
};
