/*
 * Passes a ride's theme changes on to the objects that show the theme. The base class subscribes
 * once at its start and calls follow with the new and the previous theme; the subclasses apply the
 * new pictures.
 */
#include "customization/textures/ThemeFollowers.h"

#include "customization/information/CustomizableRideInformation.h"
#include "customization/textures/TexturablePart.h"
#include "customization/textures/TextureCollectionForPart.h"
#include "engine/core/Lists.h"
#include "ride/registry/Ride.h"

using namespace engine;

void ThemeFollower::OnStart()
{
    CustomizableRideInformation* information = CustomizableRideInformation::Of(*this);
    // Without the information there is nothing to subscribe to, and no later attempt is made, so
    // the follower stays idle.
    if (!information)
        return Log::Error("{} is on no ride that has a theme", Path());
    information->OnThemeChanged.Subscribe(this, [this](const auto* theme, const auto* previous) {
        if (theme)
            follow(*theme, previous);
    });
}

void UpdateTexturablePartsOnThemeChange::follow(const RideTexturationTheme& theme, const RideTexturationTheme* previous)
{
    const auto& decorations = theme.ChoosableDecorationTextures();
    // Keeps the present pictures, and keeps the remainder below from dividing by zero.
    if (decorations.empty())
        return;
    for (TexturablePart* part : rides::Ride::RootOf(*this).FindAllInChildren<TexturablePart>()) {
        if (part && TextureCollectionForPart::IsThemeBasedPart(*part)) {
            // Searches the previous theme, because the part still shows a picture from there. With
            // no previous theme the place is 0.
            const int place = TextureCollectionForPart::IndexOfTexture(previous, part->CurrentTexture().get());
            // The remainder wraps a place that the new list lacks: place 4 among 3 decorations
            // becomes 1.
            part->ChooseTexture(decorations[place % Count(decorations)].Texture());
        }
    }
}

void RideThemeBackgroundObject::Describe(Fields<RideThemeBackgroundObject>& fields)
{
    fields.Optional("isBackwall", &RideThemeBackgroundObject::isBackwall);
}

void RideThemeBackgroundObject::follow(const RideTexturationTheme& theme, const RideTexturationTheme*)
{
    if (auto* texturableObject = FindComponent<TexturableObject>())
        texturableObject->ChooseTexture(isBackwall ? theme.BackgroundWallTexture().Texture() : theme.KassaTexture());
    else
        Log::Error("{} has no texturable object to show the theme on", Path());
}
