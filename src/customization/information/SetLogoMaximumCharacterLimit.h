#pragma once

#include "engine/scene/Component.h"

/// A ride's name as the two lines of its logo.
struct LogoLines {
    std::string top;
    std::string bottom;
    /// Whether a line was cut to its limit.
    bool shortened = false;

    bool operator==(const LogoLines&) const = default;
};

/// Beside a ride's information: how many characters fit on each line of its sign.
class SetLogoMaximumCharacterLimit : public engine::Component {
public:
    static void Describe(engine::Fields<SetLogoMaximumCharacterLimit>& fields);
    engine::Status Validate() const override;

    int MaxTopCharacters() const { return maxTopCharacters; }
    int MaxBottomCharacters() const { return maxBottomCharacters; }

    /// The first word goes on top, and so does each further one that still fits there; the rest go below.
    LogoLines Split(std::string_view name) const;

private:
    int maxTopCharacters = 10;
    int maxBottomCharacters = 10;
};
