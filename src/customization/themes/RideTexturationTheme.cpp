/*
 * Holds the content of the ride themes and looks them up by name or order. A theme offers its
 * decorations as a texture collection, while its wall and cash desk pictures are read separately.
 * Instance shares one list of themes among its callers.
 */
#include "customization/themes/RideTexturationTheme.h"

#include "engine/scene/Assets.h"

using namespace engine;

void RideTexturationTheme::Describe(Fields<RideTexturationTheme>& fields)
{
    fields.Optional("backgroundWallTexture", &RideTexturationTheme::backgroundWallTexture);
    fields.Optional("choosableDecorationTextures", &RideTexturationTheme::choosableDecorationTextures);
    fields.Optional("kassaTexture", &RideTexturationTheme::kassaTexture);
    fields.Required("themeName", &RideTexturationTheme::themeName);
}

PreviewableTextures RideTexturationTheme::AvailalbleTextures() const
{
    PreviewableTextures textures;
    // The loop variable must stay a reference: the address of a copy would dangle after its turn.
    // The pointers lead into the vector itself.
    for (const PreviewableTexture& decoration : choosableDecorationTextures)
        textures.push_back(&decoration);
    return textures;
}

void AvailableRideThemes::Describe(Fields<AvailableRideThemes>& fields)
{
    fields.Items("availableThemes", &AvailableRideThemes::availableThemes);
}

const AvailableRideThemes& AvailableRideThemes::Instance()
{
    struct Loaded {
        std::shared_ptr<AvailableRideThemes> list = LoadAsset<AvailableRideThemes>("Theme List");
    };
    // A reference, so that the empty list assigned below is kept for later calls and a failed load
    // still leaves an object to return.
    std::shared_ptr<AvailableRideThemes>& list = Use<Loaded>().list;
    if (!list)
        list = std::make_shared<AvailableRideThemes>();
    return *list;
}

std::shared_ptr<RideTexturationTheme> AvailableRideThemes::ThemeWithName(std::string_view name) const
{
    // The name must match exactly, including case; if two themes share a name, the earlier one is
    // found.
    for (const auto& theme : availableThemes)
        if (theme->ThemeName() == name)
            return theme;
    return nullptr;
}

std::shared_ptr<RideTexturationTheme> AvailableRideThemes::FirstTheme() const
{
    return availableThemes.empty() ? nullptr : availableThemes.front();
}

void AvailableRideThemesLinker::Describe(Fields<AvailableRideThemesLinker>& fields)
{
    fields.Required("themes", &AvailableRideThemesLinker::themes);
}
