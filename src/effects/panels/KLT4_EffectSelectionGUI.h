#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
} // namespace engine

/// The options of one kind of effect, which show while its object is active. Author it inactive: it starts when it is
/// first opened, and from then on hears of the display's changes of mode, open or not.
class KLT4_AbstractEffectOptionsGUI : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_AbstractEffectOptionsGUI>& fields);

    void Open() { GetObject().SetActive(true); }
    void Close() { GetObject().SetActive(false); }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }

protected:
    void OnWake() override;
    virtual void OnUIModeChanged() {}

private:
    std::shared_ptr<engine::Sprite> icon;
};

/// Opens and closes the option panels below it. It starts with all closed.
class KLT4_EffectSelectionGUI : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_EffectSelectionGUI>& fields);

    /// Leaves the others as they are.
    void OpenOptions(engine::Ref<KLT4_AbstractEffectOptionsGUI> options);
    void CloseOptions();

protected:
    void OnStart() override { CloseOptions(); }

private:
    /// Shows the icon of the panel opened last, and its own sprite while all are closed.
    engine::Ref<engine::ui::Image> effectsIcon;
    /// Kept while it shows another.
    std::optional<std::shared_ptr<engine::Sprite>> ownSprite;
};
