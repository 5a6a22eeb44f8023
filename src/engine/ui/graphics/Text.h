#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/Alignment.h"

namespace engine::ui {

/// UTF-8 text in its rectangle. It prefers the width of its longest line, and then the height of its wrapped lines.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);
    Text() : Graphic(false) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// Null stands for the default font.
    void SetFont(std::shared_ptr<Font> value);

    /// On one line, and at the full font size.
    float PreferredWidth() { return Measure(0, 0).preferred; }
    /// The glyphs in a box of this size; valid until the text is next measured or drawn.
    const TextLayout& LayoutIn(Vector2 box);

    Demand Measure(int axis, float width) override;
    void Draw(Painter& painter, const Rectangle& area) override;
    void OnFieldChanged() override { cache = {}; }

private:
    const std::shared_ptr<Font>& shownFont();

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 16;
    /// Above 0, the text shrinks as far as this in order to fit.
    float minFontSize = 0;
    Alignment align = Alignment::TopLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1;
    float letterSpacing = 0;
    /// Whether colour tags are read; off for what the player typed.
    bool markup = true;
    /// A dark copy below it keeps text readable on the 3D view.
    bool shadow = false;

    TextLayout layout;
    struct Cache {
        std::optional<Vector2> box;
        std::optional<float> width;
        /// The height, and the width for which it holds.
        std::optional<Vector2> wrapped;
    } cache;
};

/// The font of texts that name none; null when it cannot be loaded.
const std::shared_ptr<Font>& DefaultFont();

} // namespace engine::ui
