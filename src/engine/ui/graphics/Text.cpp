#include "engine/ui/graphics/Text.h"

#include "engine/scene/Assets.h"
#include "engine/ui/paint/Painter.h"

namespace engine::ui {
namespace {

/// Room that no text fills.
constexpr float Boundless = 1e6f;
constexpr float ShadowOpacity = 0.6f;
constexpr float ShadowDropInEms = 0.07f;

struct DefaultFontHolder {
    std::shared_ptr<Font> font = LoadAsset<Font>("fonts/Inter-Regular");
};

} // namespace

void Text::Describe(Fields<Text>& fields)
{
    fields.Inherit<Graphic>();
    fields.Optional("text", &Text::text);
    fields.Optional("font", &Text::font);
    fields.Optional("fontSize", &Text::fontSize);
    fields.Optional("minFontSize", &Text::minFontSize);
    fields.Optional("align", &Text::align);
    fields.Optional("overflow", &Text::overflow);
    fields.Optional("lineSpacing", &Text::lineSpacing);
    fields.Optional("letterSpacing", &Text::letterSpacing);
    fields.Optional("markup", &Text::markup);
    fields.Optional("shadow", &Text::shadow);
}

void Text::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    cache = {};
}

void Text::SetFont(std::shared_ptr<Font> value)
{
    font = std::move(value);
    cache = {};
}

const TextLayout& Text::LayoutIn(Vector2 box)
{
    if (cache.box != box && shownFont()) {
        const TextStyle style{fontSize, minFontSize, lineSpacing, letterSpacing, FractionOf(align), overflow, markup};
        layout.Arrange(*shownFont(), text, style, box);
        cache.box = box;
    }
    return layout;
}

Demand Text::Measure(int axis, float width)
{
    if (axis == 0) {
        if (!cache.width)
            cache.width = std::ceil(LayoutIn({Boundless, Boundless}).Size().x);
        return {.preferred = *cache.width};
    }
    if (!cache.wrapped || cache.wrapped->x != width)
        cache.wrapped = Vector2{width, std::ceil(LayoutIn({width, Boundless}).Size().y)};
    return {.min = minFontSize > 0 ? 0 : cache.wrapped->y, .preferred = cache.wrapped->y};
}

void Text::Draw(Painter& painter, const Rectangle& area)
{
    if (!shownFont())
        return;
    const TextLayout& glyphs = LayoutIn(area.Size());
    if (shadow)
        painter.Glyphs(*shownFont(), glyphs, area.Min() - Vector2{0, glyphs.FontSize() * ShadowDropInEms},
                       Color::Black.WithAlpha(ShadowOpacity * shownColor().a), true);
    painter.Glyphs(*shownFont(), glyphs, area.Min(), shownColor());
}

const std::shared_ptr<Font>& Text::shownFont()
{
    return font ? font : DefaultFont();
}

const std::shared_ptr<Font>& DefaultFont()
{
    return Use<DefaultFontHolder>().font;
}

} // namespace engine::ui
