#pragma once

#include "customization/sign/LogoSign.h"
#include "engine/lettering/ExtrudedText.h"

/// The fonts that a logo may name by position, such as "fonts/Lobster". Only append to it.
class FontNameList : public engine::Asset {
public:
    static void Describe(engine::Fields<FontNameList>& fields);
    engine::Status Validate() const override;

    std::vector<std::string> FontNames;
};

/// A sign of solid letters with a face, a side and a sloping frame. What is set shows at the next UpdateMaterials.
class ExtrudedTextContainer : public LogoSign {
public:
    static void Describe(engine::Fields<ExtrudedTextContainer>& fields);

    void UpdateText(const std::string& top, const std::string& bottom) override;
    void UpdateDepths() override;
    void UpdateMaterials() override;
    void UpdateTransform(float xOffset, float yOffset) override;
    void UpdateSize(float top, float bottom) override;
    void UpdateOutlineThickness(float thickness) override;
    void UpdateColor(engine::Color top, engine::Color bottom, engine::Color outline, ColorType type) override;
    /// An index outside the list means the first font.
    void UpdateFont(int top, int bottom) override;

private:
    engine::MaterialList makeOwnMaterials() override;
    void drawLines(const LogoSpecification& logo) override;
    /// Calls `change(text, value)` for the front and the back of each line, with that line's value.
    template <class Value, class Change>
    void forEachText(const Value& top, const Value& bottom, Change change);
    std::shared_ptr<engine::Font> fontAt(int index) const;
    engine::Routine alternateColorsNextFrame();

    std::shared_ptr<engine::Material> topFaceMaterial;
    std::shared_ptr<engine::Material> bottomFaceMaterial;
    std::shared_ptr<engine::Material> sideMaterial;
    std::shared_ptr<engine::Material> frameMaterial;
    /// In ems.
    float depth = 0.1f;
    std::shared_ptr<FontNameList> fontNameList;
    engine::Ref<engine::ExtrudedText> extrudedTop;
    engine::Ref<engine::ExtrudedText> extrudedBottom;
    /// A sign that is mounted on a board needs no backs.
    engine::Ref<engine::ExtrudedText> extrudedBackFaceTop;
    engine::Ref<engine::ExtrudedText> extrudedBackFaceBottom;

    engine::RoutineHandle alternation;
};
