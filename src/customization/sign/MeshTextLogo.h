#pragma once

#include "customization/sign/LogoSign.h"
#include "engine/lettering/WorldText.h"

/// A sign of flat letters that owe their depth to dark copies stacked behind them. Font and outline are fixed.
class MeshTextLogo : public LogoSign {
public:
    static void Describe(engine::Fields<MeshTextLogo>& fields);

    void UpdateText(const std::string& top, const std::string& bottom) override;
    /// Replaces the stacked copies.
    void UpdateDepths() override;
    /// Takes effect a frame later.
    void UpdateTransform(float xOffset, float yOffset) override;
    void UpdateSize(float top, float bottom) override;
    void UpdateColor(engine::Color top, engine::Color bottom, engine::Color outline, ColorType newType) override;

    void UpdateMaterials() override {}
    void UpdateOutlineThickness(float) override {}
    void UpdateFont(int, int) override {}

private:
    struct Line {
        std::string rawText;
        engine::Refs<engine::WorldText> spawnedDepthProxies;
    };

    engine::MaterialList makeOwnMaterials() override;
    void drawLines(const LogoSpecification& logo) override;
    void stack(engine::WorldText& face, Line& line);
    void showColoredLines();
    engine::Routine placeLinesNextFrame(engine::Vector2 offset);

    /// Metres from the faces back to the last copy, which lies in the sign's plane.
    float depth = 0.1f;
    int depthProxyCount = 0;
    engine::Ref<engine::WorldText> textField;
    engine::Ref<engine::WorldText> bottomTextField;

    Line topLine;
    Line bottomLine;
    std::shared_ptr<engine::Material> proxyMaterial;
    engine::Color topColor;
    engine::Color bottomColor;
    ColorType type = ColorType::SingleColor;
};
