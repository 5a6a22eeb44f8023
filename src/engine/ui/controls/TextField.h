#pragma once

#include "engine/input/Key.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"

namespace engine::ui {

/// One line that the player types while the field is selected. Return or a press elsewhere ends the editing; Escape
/// first puts back the text from before.
class TextField : public Control {
public:
    static void Describe(Fields<TextField>& fields);

    /// Raised at once by each change, from the player or from code.
    BindableEvent<std::string> OnValueChanged;
    /// Raised whether or not the text has changed.
    BindableEvent<std::string> OnEndEdit;

    const std::string& GetText() const { return text; }
    /// Control characters, and whatever exceeds the limit, are dropped.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit);

    bool IsEditing() const { return editing; }

    bool IsLit() const override { return editing; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnSelectionChanged(bool selected) override;

protected:
    void OnEnable() override { SetTextSilently(text); }
    void OnFrame() override;
    void OnDisable() override { finish(); }

private:
    void press(Key key);
    void insert(std::string_view typed);
    void erase(std::size_t from, std::size_t to);
    /// Gives up the selection, and so ends the editing.
    void finish();
    void show();
    std::span<const PlacedGlyph> glyphs() const { return label->LayoutIn(label->GetRect().Size()).Glyphs(); }

    std::string text;
    int characterLimit = 0;
    /// Left-aligned, unwrapped and stretched over a masked parent, in which it slides to keep the caret in view.
    Ref<Text> label;
    /// Active while the text is empty.
    Ref<Object> placeholder;
    /// A child of the label, anchored at its left edge.
    Ref<Rect> caret;

    bool editing = false;
    std::string textBefore;
    /// In bytes.
    std::size_t caretOffset = 0;
    double caretMovedAt = 0;
};

} // namespace engine::ui
