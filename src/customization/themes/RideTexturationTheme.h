#pragma once

#include "customization/themes/PreviewableTexture.h"
#include "engine/scene/Component.h"

/// The pictures of a back wall, a cash desk and the decorations that go with them.
class RideTexturationTheme : public engine::Asset, public ITextureCustomizationCollection {
public:
    static void Describe(engine::Fields<RideTexturationTheme>& fields);

    /// Its key in presets.
    const std::string& ThemeName() const { return themeName; }
    const PreviewableTexture& BackgroundWallTexture() const { return backgroundWallTexture; }
    const std::vector<PreviewableTexture>& ChoosableDecorationTextures() const { return choosableDecorationTextures; }
    const std::shared_ptr<engine::Texture>& KassaTexture() const { return kassaTexture; }

    /// The decorations.
    PreviewableTextures AvailalbleTextures() const override;

private:
    PreviewableTexture backgroundWallTexture;
    std::vector<PreviewableTexture> choosableDecorationTextures{3};
    std::shared_ptr<engine::Texture> kassaTexture;
    std::string themeName;
};

/// The game's themes, in the order of display.
class AvailableRideThemes : public engine::Asset {
public:
    using Themes = std::vector<std::shared_ptr<RideTexturationTheme>>;

    static void Describe(engine::Fields<AvailableRideThemes>& fields);

    /// The resource "Theme List", kept from its first use. If it cannot be loaded, that is logged and the list empty.
    static const AvailableRideThemes& Instance();

    const Themes& AvailableThemes() const { return availableThemes; }
    /// Both give null when there is none.
    std::shared_ptr<RideTexturationTheme> ThemeWithName(std::string_view name) const;
    std::shared_ptr<RideTexturationTheme> FirstTheme() const;

private:
    Themes availableThemes;
};

/// Has the themes loaded along with its scene.
class AvailableRideThemesLinker : public engine::Component {
public:
    static void Describe(engine::Fields<AvailableRideThemesLinker>& fields);

private:
    std::shared_ptr<AvailableRideThemes> themes;
};
