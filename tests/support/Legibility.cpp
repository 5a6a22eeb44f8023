/*
 * Goes through the graphics that the canvases show and writes one line for each text with a flaw.
 * The checks run in order, from the translation to the size of the layout to the place of the
 * single glyphs, and the first that fails names the flaw, so a text is reported once however much
 * is wrong with it.
 */
#include "support/Legibility.h"

#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/localization/Loca.h"

#include <algorithm>

using namespace engine;

namespace {

/// In units of the canvas, or in pixels.
constexpr float Slack = 1.5f;

bool IsUntranslated(const ui::Text& text)
{
    // The term is looked up afresh, so a missing translation is found whatever the text shows at
    // the moment.
    const auto* label = text.FindComponent<ui::LocalizedLabel>();
    if (label && !label->Term().empty() && Loca::Get(label->Term(), true) == "!" + label->Term())
        return true;
    return text.GetText().starts_with("!") || text.GetText().starts_with("ERR:");
}

const char* FlawOf(ui::Text& text, const ui::Canvases::Shown& shown)
{
    if (IsUntranslated(text))
        return "untranslated";

    const TextLayout& layout = text.LayoutIn(shown.area.Size());
    if (layout.Size().x > shown.area.width + Slack)
        return "too wide";
    // A single line may be higher than its box; only wrapped text is held to the height.
    if (layout.LineCount() > 1 && layout.Size().y > shown.area.height + Slack)
        return "too high";

    const Rectangle visible = shown.surface.clip.Intersection(Rectangle::Between({}, ui::ScreenSize()));
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // An ellipsis that the text itself lacks was put there by the layout in place of what did
        // not fit.
        if (glyph.character == U'…' && text.GetText().find("…") == std::string::npos)
            return "shortened";
        // Only the x of a glyph's origin is compared, so text beyond the upper or lower edge is
        // not reported.
        const float x = shown.surface.placement.Apply(shown.area.Min() + glyph.origin).x;
        if (x < visible.Min().x - Slack || x > visible.Max().x)
            return "cut off";
    }
    return nullptr;
}

} // namespace

std::string IllegibleTexts()
{
    std::string report;
    for (const ui::Canvases::Shown& shown : Use<ui::Canvases>().AllShown()) {
        auto* text = dynamic_cast<ui::Text*>(shown.graphic.Get());
        if (const char* flaw = text ? FlawOf(*text, shown) : nullptr)
            report += fmt::format("\"{}\" is {}: {}\n", text->GetText(), flaw, text->Path());
    }
    return report;
}
