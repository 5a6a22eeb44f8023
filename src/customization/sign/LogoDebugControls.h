#pragma once

#include "customization/sign/ExtrudedTextContainer.h"

/// For developers: beside a ride's information, it tries out logos from the keyboard. docs/customization.md lists
/// the keys.
class LogoDebugControls : public engine::Component {
public:
    static void Describe(engine::Fields<LogoDebugControls>& fields);
    engine::Status Validate() const override;

protected:
    void OnFrame() override;

private:
    /// What the arrows and the digits adjust.
    enum class Mode { None, Offset, Rotation, ColorMode, Color1, Color2, Color3, Outline, TextSize };

    void selectMode();
    /// These tell whether one of their keys was pressed.
    bool changeTexts(LogoSpecification& logo) const;
    bool changeColors(LogoSpecification& logo) const;
    bool changeFonts(LogoSpecification& logo) const;
    bool adjust(LogoSpecification& logo) const;

    std::shared_ptr<FontNameList> fontNameList;
    /// One for each digit from 1 to 7.
    std::vector<engine::Color> colorArray;

    Mode controlMode = Mode::None;
};
