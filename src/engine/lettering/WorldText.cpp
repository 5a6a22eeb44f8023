/*
 * Turns a text into one coloured mesh. Waking and both setters end in OnFieldChanged, which lays
 * the text out through a Lettering and rebuilds the whole mesh from the current fields.
 */
#include "engine/lettering/WorldText.h"

#include "engine/lettering/Lettering.h"

namespace engine {

void WorldText::Describe(Fields<WorldText>& fields)
{
    fields.Inherit<Renderer>(); // The mesh is ours to make, so it is neither authored nor shared with copies.
    fields.Required("font", &WorldText::font);
    fields.Optional("text", &WorldText::text);
    fields.Optional("fontSize", &WorldText::fontSize);
    fields.Optional("color", &WorldText::color);
    fields.Optional("alignment", &WorldText::alignment);
    fields.Optional("maxWidth", &WorldText::maxWidth);
    fields.Optional("maxHeight", &WorldText::maxHeight);
    fields.Optional("letterSpacing", &WorldText::letterSpacing);
    fields.Optional("markup", &WorldText::markup);
}

void WorldText::SetText(std::string newText)
{
    // The exchange copies `newText`, so it is still whole for the comparison; setting the same
    // text again costs no rebuild.
    if (std::exchange(text, newText) != newText)
        OnFieldChanged();
}

void WorldText::SetFontSize(float size)
{
    if (std::exchange(fontSize, size) != size)
        OnFieldChanged();
}

void WorldText::OnWake()
{
    OnFieldChanged();
}

void WorldText::OnFieldChanged()
{
    if (!font)
        return;
    // From decimetres to metres: the default font size of 10 gives an em of 1 metre.
    const TextStyle style{
        .size = fontSize / 10, .letterSpacing = letterSpacing, .alignment = alignment, .markup = markup};
    const Lettering lettering(*font, text, style, maxWidth, maxHeight);
    MeshData whole;
    for (const Lettering::Letter& letter : lettering.Letters()) {
        // Marks where this letter's vertices start, so that the fill below leaves the earlier
        // letters' colours alone.
        const auto first = std::ssize(whole.colors);
        whole.Append(letter.glyph.face, Matrix4::Compose(letter.origin, {}, Vector3::One * lettering.Scale()));
        std::fill(whole.colors.begin() + first, whole.colors.end(), letter.color.value_or(color));
    }
    lettering.MapAcrossText(whole, {});
    // The mesh is made once and then refilled, so its pointer stays the same from text to text.
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(whole));
}

} // namespace engine
