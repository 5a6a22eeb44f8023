#pragma once

#include "customization/information/LogoSpecification.h"
#include "customization/themes/RideTexturationTheme.h"
#include "foundation/core/PropertyCopier.h"

class ICustomizableRideInformationData {
public:
    virtual ~ICustomizableRideInformationData() = default;

    virtual std::string ThemeName() const = 0;
    virtual void SetThemeName(std::string name) = 0;
    virtual const std::string& RideName() const = 0;
    virtual void SetRideName(std::string name) = 0;
    virtual const std::string& FamilyName() const = 0;
    virtual void SetFamilyName(std::string name) = 0;
    virtual engine::Color TicketBackgroundColor() const = 0;
    virtual void SetTicketBackgroundColor(engine::Color color) = 0;
    virtual const std::shared_ptr<LogoSpecification>& Logo() const = 0;
    virtual void SetLogo(std::shared_ptr<LogoSpecification> logo) = 0;

    /// Takes over all five, in this order. The logo is shared, not copied.
    void CopyFrom(const ICustomizableRideInformationData& other);

    static constexpr auto Properties()
    {
        using PropertyCopier::Property;
        using Data = ICustomizableRideInformationData;
        return std::tuple{Property{&Data::ThemeName, &Data::SetThemeName},
                          Property{&Data::RideName, &Data::SetRideName},
                          Property{&Data::FamilyName, &Data::SetFamilyName},
                          Property{&Data::TicketBackgroundColor, &Data::SetTicketBackgroundColor},
                          Property{&Data::Logo, &Data::SetLogo}};
    }
};

/// A ride's names, theme and logo. It sits on the ride's root. Every setter raises its event, except that the theme's
/// does so only on a change.
class CustomizableRideInformation : public engine::Component, public ICustomizableRideInformationData {
public:
    static void Describe(engine::Fields<CustomizableRideInformation>& fields);

    /// The one on the root of the item's ride, or null.
    static CustomizableRideInformation* Of(const engine::SceneItem& item);

    /// While none is set, the game's first; null only when the game has none.
    const std::shared_ptr<RideTexturationTheme>& Theme() const;
    void SetTheme(std::shared_ptr<RideTexturationTheme> newTheme);

    std::string ThemeName() const override { return Theme() ? Theme()->ThemeName() : ""; }
    /// An unknown name selects the first theme.
    void SetThemeName(std::string name) override;
    const std::string& RideName() const override { return rideName; }
    void SetRideName(std::string name) override;
    const std::string& FamilyName() const override { return familyName; }
    void SetFamilyName(std::string name) override;
    engine::Color TicketBackgroundColor() const override { return ticketBackgroundColor; }
    void SetTicketBackgroundColor(engine::Color color) override;
    /// Never null: a missing logo is made with its defaults.
    const std::shared_ptr<LogoSpecification>& Logo() const override;
    /// After changing the logo in place, set it again to have it drawn.
    void SetLogo(std::shared_ptr<LogoSpecification> newLogo) override;

    /// The new theme and the previous one; either may be null.
    engine::Event<const RideTexturationTheme*, const RideTexturationTheme*> OnThemeChanged;
    /// May carry null.
    engine::Event<const LogoSpecification*> OnSpecificationChanged;
    engine::Event<const std::string&> OnNameChanged;
    engine::Event<const std::string&> OnFamilyNameChanged;
    engine::Event<engine::Color> OnTicketColorChanged;

private:
    std::string familyName;
    std::string rideName;
    mutable std::shared_ptr<RideTexturationTheme> theme;
    engine::Color ticketBackgroundColor = engine::Color::Clear;
    mutable std::shared_ptr<LogoSpecification> logo;
};

/// The same as a plain record, for presets and edits. Its logo may be null.
class CustomizableRideInformationData : public ICustomizableRideInformationData {
public:
    std::string ThemeName() const override { return themeName; }
    void SetThemeName(std::string name) override { themeName = std::move(name); }
    const std::string& RideName() const override { return rideName; }
    void SetRideName(std::string name) override { rideName = std::move(name); }
    const std::string& FamilyName() const override { return familyName; }
    void SetFamilyName(std::string name) override { familyName = std::move(name); }
    engine::Color TicketBackgroundColor() const override { return ticketBackgroundColor; }
    void SetTicketBackgroundColor(engine::Color color) override { ticketBackgroundColor = color; }
    const std::shared_ptr<LogoSpecification>& Logo() const override { return logo; }
    void SetLogo(std::shared_ptr<LogoSpecification> newLogo) override { logo = std::move(newLogo); }

private:
    std::string themeName;
    std::string rideName;
    std::string familyName;
    engine::Color ticketBackgroundColor = engine::Color::Clear;
    std::shared_ptr<LogoSpecification> logo;
};
