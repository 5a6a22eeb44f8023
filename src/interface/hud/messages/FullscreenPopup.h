#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/graphics/Image.h"

/// A modal question. The callback gets the index of the chosen name, once.
class IPopup {
public:
    using Callback = std::function<void(int)>;

    virtual ~IPopup() = default;
    virtual void ShowInfo(const std::string& message, const std::vector<std::string>& buttonNames,
                          Callback callback) = 0;
    virtual void ShowWarning(const std::string& message, const std::vector<std::string>& buttonNames,
                             Callback callback) = 0;
};

class IPopupWithTarget : public IPopup {
public:
    virtual void SetTarget(engine::ui::Rect& target) = 0;
};

/// The display's one popup: `FindLoaded<FullscreenPopup>()`. The first name gets the coloured button, which stands
/// last. A question that is replaced by another is never answered; one asked from within an answer stays open.
///
/// `searchArea` carries the background, and its first child is the body. Somewhere below lie the text
/// "DescriptionText" and the buttons "ButtonTemplate", "InfoActionButtonTemplate" and "WarningActionButtonTemplate".
class FullscreenPopup : public engine::Component, public IPopupWithTarget {
public:
    static void Describe(engine::Fields<FullscreenPopup>& fields);
    engine::Status Validate() const override;

    void ShowInfo(const std::string& message, const std::vector<std::string>& buttonNames, Callback callback) override;
    void ShowWarning(const std::string& message, const std::vector<std::string>& buttonNames,
                     Callback callback) override;
    /// It covers the screen whatever it is about.
    void SetTarget(engine::ui::Rect& about) override { target = about; }

private:
    void show(const std::string& message, const std::vector<std::string>& names, Callback callback,
              std::string_view actionTemplate);
    void createTweens();
    void createButton(std::string_view templateName, const std::string& label, int index);
    void choose(int index);
    void setShown(bool shown);
    engine::ui::Image& background() const { return *searchArea->FindComponent<engine::ui::Image>(); }

    engine::Ref<engine::ui::Rect> searchArea;

    engine::Ref<engine::ui::Rect> target;
    engine::Tween popupOpenTween;
    engine::Tween alphaTween;
    Callback answer;
    /// False from the first choice on, while the buttons can still be hit as they shrink.
    bool asking = false;
};
