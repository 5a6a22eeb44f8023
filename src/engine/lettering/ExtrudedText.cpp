/*
 * Builds a text out of solid letters, each a child object with its own mesh. Rebuild lays the text
 * out with Lettering, and SolidLetter joins each glyph's face to bands that run back from its
 * outlines; nothing closes the back. Waking goes through the same Rebuild.
 */
#include "engine/lettering/ExtrudedText.h"

#include "engine/geometry/Outlines.h"
#include "engine/lettering/Lettering.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// The skin from one outline to a like one that lies further back.
MeshData Band(const shapes::Outline& front, float frontZ, const shapes::Outline& back, float backZ)
{
    std::vector<Vector3> rows;
    for (const Vector2 point : front)
        rows.push_back({point.x, point.y, frontZ});
    for (const Vector2 point : back)
        rows.push_back({point.x, point.y, backZ});
    // Both outlines need the same number of points, since one length serves for both rows.
    MeshData band = shapes::Loft(rows, static_cast<int>(front.size()), {.closedRows = true});
    band.Flip();
    return band;
}

/// Three sub-meshes, in the order of the materials; fewer when there is no depth and no bevel.
MeshData SolidLetter(const Lettering::Glyph& glyph, float depth, float bevel)
{
    MeshData letter = glyph.face;
    letter.SetSlot("face");
    const auto add = [&letter](MeshData part, std::string_view slot) {
        part.SetSlot(slot);
        letter.Append(part);
    };
    for (const shapes::Outline& outline : glyph.outlines) {
        // A negative inset widens the outline, so the frame slopes outward from the face.
        const shapes::Outline rim = shapes::Inset(outline, -bevel);
        // With depth 0.1 and bevel 0.02 the frame runs from z = 0 to 0.02 and the side on to 0.12.
        // A bevel without depth still gets a sliver of side, so that the frame stays third, where
        // its material is.
        if (depth > 0 || bevel > 0)
            add(Band(rim, bevel, rim, bevel + std::max(depth, 0.001f)), "side");
        if (bevel > 0)
            add(Band(outline, 0, rim, bevel), "frame");
    }
    return letter;
}

} // namespace

void ExtrudedText::Describe(Fields<ExtrudedText>& fields)
{
    fields.Required("font", &ExtrudedText::font);
    fields.Optional("text", &ExtrudedText::text);
    fields.Optional("size", &ExtrudedText::size);
    fields.Optional("maxWidth", &ExtrudedText::maxWidth);
    fields.Optional("depth", &ExtrudedText::depth);
    fields.Optional("bevel", &ExtrudedText::bevel);
    fields.Required("materials", &ExtrudedText::materials);
    fields.Optional("castShadows", &ExtrudedText::castShadows);
}

void ExtrudedText::OnWake()
{
    Rebuild();
}

void ExtrudedText::Rebuild()
{
    for (Transform* child : GetTransform().ChildrenSnapshot())
        DestroyNow(child);
    // Reset before the return, so that a text without a font keeps no stale bounds.
    bounds = {};
    if (!font)
        return;

    const Lettering lettering(*font, text, {.size = size, .alignment = {0.5f, 0.5f}, .markup = false}, maxWidth);
    bounds = lettering.InkBounds();
    for (const Lettering::Letter& letter : lettering.Letters()) {
        MeshData solid = SolidLetter(letter.glyph, depth, std::max(bevel, 0.0f));
        solid.Transform(Matrix4::Compose({}, {}, Vector3::One * size));
        // Measured against the ink of the whole text, so equal letters differ in their texture
        // coordinates and cannot share a mesh.
        lettering.MapAcrossText(solid, letter.origin);

        Object& object = CreateObject("Letter", &GetTransform());
        object.SetLayer(GetObject().GetLayer());
        object.GetTransform().SetLocalPosition(letter.origin);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(std::move(solid));
        renderer.SetMaterials(materials);
        renderer.castShadows = castShadows;
    }
}

} // namespace engine
