#pragma once

#include "engine/content/Fields.h"

/// How a logo uses its two colours: the first alone, one for each line, or by turns from letter to letter. The signs
/// have no ramp: for a gradient, stacked text uses the first colour alone and solid letters one for each line.
enum class ColorType { SingleColor, DoubleColor, AlternatingColor, Gradient };

/// What a ride's sign says, and how. It is shared by pointer between the ride, its preset and the edit history.
struct LogoSpecification : engine::Asset {
    static void Describe(engine::Fields<LogoSpecification>& fields);

    /// Degrees about the sign's forward axis.
    float rotation = 0;
    /// Metres: the top line moves right and up by these, and the bottom line left and down.
    float xOffset = 0;
    float yOffset = 0;
    /// Positions in the sign's FontNameList.
    int fontTop = 0;
    int fontBottom = 0;
    engine::Color outlineColor = engine::Color::Clear;
    std::string nameTop = "Ride";
    /// Empty for a logo of one line.
    std::string nameBottom = "Name";
    ColorType coloringMode = ColorType::DoubleColor;
    /// In ems.
    float outlineThickness = 0.1f;
    /// The height of an em, in centimetres.
    int fontSizeTop = 100;
    int fontSizeBottom = 100;
    engine::Color color = engine::Color::FromBytes(255, 235, 4);
    engine::Color colorSecondary = engine::Color::Green;

    /// Calls `visit(name, member)` for each field, in the order of the preset file.
    template <class Visit>
    static void ForEachField(Visit visit)
    {
        visit("rotation", &LogoSpecification::rotation);
        visit("xOffset", &LogoSpecification::xOffset);
        visit("yOffset", &LogoSpecification::yOffset);
        visit("fontTop", &LogoSpecification::fontTop);
        visit("fontBottom", &LogoSpecification::fontBottom);
        visit("outlineColor", &LogoSpecification::outlineColor);
        visit("nameTop", &LogoSpecification::nameTop);
        visit("nameBottom", &LogoSpecification::nameBottom);
        visit("coloringMode", &LogoSpecification::coloringMode);
        visit("outlineThickness", &LogoSpecification::outlineThickness);
        visit("fontSizeTop", &LogoSpecification::fontSizeTop);
        visit("fontSizeBottom", &LogoSpecification::fontSizeBottom);
        visit("color", &LogoSpecification::color);
        visit("colorSecondary", &LogoSpecification::colorSecondary);
    }
};

inline void LogoSpecification::Describe(engine::Fields<LogoSpecification>& fields)
{
    ForEachField([&](const char* name, auto member) { fields.Optional(name, member); });
}
