/*
 * Holds what a ride is called and how it is branded, and passes changes on through events. The
 * const getters for theme and logo fill in a missing value and keep it, without raising anything.
 */
#include "customization/information/CustomizableRideInformation.h"

#include "ride/registry/Ride.h"

using namespace engine;

void ICustomizableRideInformationData::CopyFrom(const ICustomizableRideInformationData& other)
{
    // It fails for null alone.
    std::ignore = PropertyCopier::Copy(&other, this);
}

void CustomizableRideInformation::Describe(Fields<CustomizableRideInformation>& fields)
{
    fields.Optional("familyName", &CustomizableRideInformation::familyName);
    fields.Optional("rideName", &CustomizableRideInformation::rideName);
    fields.Optional("theme", &CustomizableRideInformation::theme);
    fields.Optional("ticketBackgroundColor", &CustomizableRideInformation::ticketBackgroundColor);
    fields.Optional("logo", &CustomizableRideInformation::logo);
}

CustomizableRideInformation* CustomizableRideInformation::Of(const SceneItem& item)
{
    return rides::Ride::RootOf(item).FindComponent<CustomizableRideInformation>();
}

const std::shared_ptr<RideTexturationTheme>& CustomizableRideInformation::Theme() const
{
    if (!theme)
        theme = AvailableRideThemes::Instance().FirstTheme();
    return theme;
}

void CustomizableRideInformation::SetTheme(std::shared_ptr<RideTexturationTheme> newTheme)
{
    // This exchanges the stored field and does not go through Theme(). With no theme stored yet
    // the previous one is null, so even the game's first theme counts as a change; once Theme()
    // has stored that default, setting it again raises nothing.
    const auto previous = std::exchange(theme, newTheme);
    if (newTheme != previous)
        OnThemeChanged.Raise(newTheme.get(), previous.get());
}

void CustomizableRideInformation::SetThemeName(std::string name)
{
    const AvailableRideThemes& themes = AvailableRideThemes::Instance();
    const auto named = themes.ThemeWithName(name);
    SetTheme(named ? named : themes.FirstTheme());
}

void CustomizableRideInformation::SetRideName(std::string name)
{
    rideName = std::move(name);
    // The event passes the field, since `name` has been moved from.
    OnNameChanged.Raise(rideName);
}

void CustomizableRideInformation::SetFamilyName(std::string name)
{
    familyName = std::move(name);
    OnFamilyNameChanged.Raise(familyName);
}

void CustomizableRideInformation::SetTicketBackgroundColor(Color color)
{
    ticketBackgroundColor = color;
    OnTicketColorChanged.Raise(color);
}

const std::shared_ptr<LogoSpecification>& CustomizableRideInformation::Logo() const
{
    // The new logo is stored, so later calls return the same object and edits made to it in place
    // last.
    if (!logo)
        logo = std::make_shared<LogoSpecification>();
    return logo;
}

void CustomizableRideInformation::SetLogo(std::shared_ptr<LogoSpecification> newLogo)
{
    logo = newLogo;
    // There is no check for a change: an edit in place leaves the pointer the same, and a
    // comparison would swallow the event.
    OnSpecificationChanged.Raise(newLogo.get());
}
