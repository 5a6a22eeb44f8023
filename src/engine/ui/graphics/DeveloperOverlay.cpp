#include "engine/ui/graphics/DeveloperOverlay.h"

#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float ButtonRadius = 4;
constexpr float SmallestFontSize = 8;
constexpr Color ButtonColor{0.08f, 0.09f, 0.13f, 0.85f};
constexpr Color HoveredColor{0.22f, 0.24f, 0.32f, 0.9f};

} // namespace

DeveloperOverlay::DeveloperOverlay()
{
    Use<Canvases>().OnPainted.Subscribe(this, &DeveloperOverlay::paint);
}

bool DeveloperOverlay::Button(const Rectangle& area, std::string_view text)
{
    const Rectangle& shown = add(area, text, {.align = Alignment::Center}, true).area;
    return primary.released && pressPosition && shown.Contains(*pressPosition) && shown.Contains(pointer);
}

bool DeveloperOverlay::TakePointer(Vector2 position, ButtonState button)
{
    const bool over = std::ranges::any_of(
        Entries(), [&](const Entry& entry) { return entry.isButton && entry.area.Contains(position); });
    pointer = position;
    primary = button;
    if (button.pressed)
        pressPosition = over ? std::optional(position) : std::nullopt;
    count = 0;
    return over;
}

const DeveloperOverlay::Entry& DeveloperOverlay::add(const Rectangle& area, std::string_view text, const Style& style,
                                                     bool isButton)
{
    if (count == entries.size())
        entries.emplace_back();
    Entry& entry = entries[count++];
    entry.area = {area.x, ScreenSize().y - area.y - area.height, area.width, area.height};
    entry.text = text;
    entry.style = style;
    entry.isButton = isButton;
    return entry;
}

void DeveloperOverlay::paint(Painter& painter)
{
    if (count == 0 || !DefaultFont())
        return;
    painter.SetSurface({.clip = Rectangle::Between({}, ScreenSize())});
    for (const Entry& entry : Entries()) {
        if (entry.isButton)
            painter.Box(entry.area, ButtonRadius, {entry.area.Contains(pointer) ? HoveredColor : ButtonColor});
        const TextStyle style{.size = entry.style.fontSize,
                              .minSize = entry.isButton ? SmallestFontSize : 0,
                              .alignment = FractionOf(entry.style.align),
                              .overflow = TextOverflow::Spill};
        layout.Arrange(*DefaultFont(), entry.text, style, entry.area.Size());
        painter.Glyphs(*DefaultFont(), layout, entry.area.Min(), entry.style.color);
    }
}

} // namespace engine::ui
