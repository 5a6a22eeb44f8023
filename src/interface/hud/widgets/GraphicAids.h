#pragma once

#include "engine/ui/graphics/Image.h"

/// Makes a layout element at least as large as another rectangle.
class SetLayoutElementWidthLikePanelSize : public engine::Component {
public:
    static void Describe(engine::Fields<SetLayoutElementWidthLikePanelSize>& fields);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    static constexpr float Never = -1;

    engine::Ref<engine::ui::LayoutElement> layoutElement;
    engine::Ref<engine::ui::Rect> sourceRect;
    engine::Vector2 margin;
    float delayUntilDestruction = Never;
};

/// Gives the image beside it the sprite for touch screens, and ends.
class MobileSpriteSwitch : public engine::Component {
public:
    static void Describe(engine::Fields<MobileSpriteSwitch>& fields);

protected:
    void OnStart() override;

private:
    std::shared_ptr<engine::Sprite> mobileSprie;
};

/// Translates the text beside it once, and ends. engine::ui::LocalizedLabel also follows a change of language.
class LocalizedText : public engine::Component {
public:
    static void Describe(engine::Fields<LocalizedText>& fields);

protected:
    void OnStart() override;

private:
    std::string key;
    std::string fallback;
};

/// Lets the pointer through the graphics on and below its object.
class GraphicIgnoreRaycast : public engine::Component, public engine::ui::IHitFilter {
public:
    bool IsHit(engine::Vector2) const override { return false; }
};
