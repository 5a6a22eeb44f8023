/*
 * Shows a logo as two lines of solid letters, each with a front and, where the sign has one, a
 * back. drawLines passes text, font, size, outline and colours to the text objects and materials,
 * and UpdateMaterials then rebuilds the letters. In the alternating mode a routine recolours
 * single letters a frame later. UpdateTransform calculates with the size and bevel of the texts,
 * so those must be set before it runs.
 */
#include "customization/sign/ExtrudedTextContainer.h"

#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"

using namespace engine;

void FontNameList::Describe(Fields<FontNameList>& fields)
{
    fields.Items("FontNames", &FontNameList::FontNames);
}

Status FontNameList::Validate() const
{
    // fontAt falls back to the first font, so there has to be one.
    if (FontNames.empty())
        return Fail("a logo needs a font");
    return {};
}

void ExtrudedTextContainer::Describe(Fields<ExtrudedTextContainer>& fields)
{
    fields.Required("topFaceMaterial", &ExtrudedTextContainer::topFaceMaterial);
    fields.Required("bottomFaceMaterial", &ExtrudedTextContainer::bottomFaceMaterial);
    fields.Required("sideMaterial", &ExtrudedTextContainer::sideMaterial);
    fields.Required("frameMaterial", &ExtrudedTextContainer::frameMaterial);
    fields.Optional("depth", &ExtrudedTextContainer::depth);
    fields.Required("fontNameList", &ExtrudedTextContainer::fontNameList);
    fields.Required("extrudedTop", &ExtrudedTextContainer::extrudedTop);
    fields.Required("extrudedBottom", &ExtrudedTextContainer::extrudedBottom);
    fields.Optional("extrudedBackFaceTop", &ExtrudedTextContainer::extrudedBackFaceTop);
    fields.Optional("extrudedBackFaceBottom", &ExtrudedTextContainer::extrudedBackFaceBottom);
}

template <class Value, class Change>
void ExtrudedTextContainer::forEachText(const Value& top, const Value& bottom, Change change)
{
    // The backs are optional, hence the check for null.
    for (ExtrudedText* text : {extrudedTop, extrudedBackFaceTop})
        if (text)
            change(*text, top);
    for (ExtrudedText* text : {extrudedBottom, extrudedBackFaceBottom})
        if (text)
            change(*text, bottom);
}

MaterialList ExtrudedTextContainer::makeOwnMaterials()
{
    // UpdateColor changes these three, so the sign needs copies; otherwise signs that share a
    // material would take on each other's colours. The side is not recoloured and stays shared.
    topFaceMaterial = topFaceMaterial->Copy();
    bottomFaceMaterial = bottomFaceMaterial->Copy();
    frameMaterial = frameMaterial->Copy();
    return {topFaceMaterial, bottomFaceMaterial};
}

void ExtrudedTextContainer::drawLines(const LogoSpecification& logo)
{
    UpdateText(logo.nameTop, logo.nameBottom);
    UpdateFont(logo.fontTop, logo.fontBottom);
    UpdateSize(static_cast<float>(logo.fontSizeTop), static_cast<float>(logo.fontSizeBottom));
    UpdateOutlineThickness(logo.outlineThickness);
    UpdateColor(logo.color, logo.colorSecondary, logo.outlineColor, logo.coloringMode);
    // Comes after the setters above, because the rebuild is what makes their values show.
    UpdateMaterials();
    // A routine still waiting from the last logo would otherwise recolour the letters of this one,
    // even in another mode.
    alternation.Stop();
    if (logo.coloringMode == ColorType::AlternatingColor)
        alternation = StartRoutine(alternateColorsNextFrame());
}

void ExtrudedTextContainer::UpdateText(const std::string& top, const std::string& bottom)
{
    forEachText(top, bottom, [](ExtrudedText& text, const std::string& words) { text.text = words; });
    singleText = bottom.empty();
}

void ExtrudedTextContainer::UpdateDepths()
{
    forEachText(depth, depth, [](ExtrudedText& text, float ems) { text.depth = ems; });
}

void ExtrudedTextContainer::UpdateMaterials()
{
    // The order is face, side, frame. Only the fronts get their materials here, while all the
    // texts that exist are rebuilt.
    extrudedTop->materials = {topFaceMaterial, sideMaterial, frameMaterial};
    extrudedBottom->materials = {bottomFaceMaterial, sideMaterial, frameMaterial};
    for (ExtrudedText* text : {extrudedTop, extrudedBottom, extrudedBackFaceTop, extrudedBackFaceBottom})
        if (text)
            text->Rebuild();
}

void ExtrudedTextContainer::UpdateTransform(float xOffset, float yOffset)
{
    // The places are worked out from the fronts alone, and each back takes the x and y of its
    // line.
    const auto [top, bottom] =
        placesOfLines(extrudedTop->TextBounds(), extrudedBottom->TextBounds(), {xOffset, yOffset});
    forEachText(top, bottom, [this](ExtrudedText& text, Vector2 place) {
        const bool front = &text == extrudedTop || &text == extrudedBottom;
        // Depth and bevel are in ems, so the size turns them into a distance. With depth 0.1,
        // bevel 0.02 and size 0.5, the front lies at -(0.12) * 0.5 = -0.06, and the back stays at
        // 0.
        text.GetTransform().SetLocalPosition({place.x, place.y, front ? -(depth + text.bevel) * text.size : 0});
    });
}

void ExtrudedTextContainer::UpdateSize(float top, float bottom)
{
    // A size of 50 in the logo becomes 0.5.
    forEachText(top, bottom, [](ExtrudedText& text, float centimetres) { text.size = centimetres / 100; });
}

void ExtrudedTextContainer::UpdateOutlineThickness(float thickness)
{
    forEachText(thickness, thickness, [](ExtrudedText& text, float ems) { text.bevel = ems; });
}

void ExtrudedTextContainer::UpdateColor(Color top, Color bottom, Color outline, ColorType type)
{
    const auto light = [](Material& face, Color color) {
        face.SetColor("_Color", color);
        face.SetColor("_EmissionColor", color);
    };
    light(*topFaceMaterial, top);
    // With a single colour the bottom line takes the top one, and the logo's second colour is
    // ignored.
    light(*bottomFaceMaterial, type == ColorType::SingleColor ? top : bottom);
    frameMaterial->SetColor("_Color", outline);
}

void ExtrudedTextContainer::UpdateFont(int top, int bottom)
{
    forEachText(fontAt(top), fontAt(bottom), [](ExtrudedText& text, const std::shared_ptr<Font>& font) {
        text.font = font;
        text.castShadows = false;
    });
}

std::shared_ptr<Font> ExtrudedTextContainer::fontAt(int index) const
{
    if (!IsIndex(fontNameList->FontNames, index)) {
        // A preset can name a position that this list does not have, so the sign warns and uses
        // font 0 rather than fail.
        Log::Warning("{} has no font {}", Path(), index);
        index = 0;
    }
    return LoadAsset<Font>(fontNameList->FontNames[index]);
}

Routine ExtrudedTextContainer::alternateColorsNextFrame()
{
    co_await NextFrame();
    // The count runs on from the top line into the bottom one: after a top line of three letters,
    // the bottom line begins with the bottom material. The backs are not recoloured.
    int turn = 0;
    for (const ExtrudedText* line : {extrudedTop.Get(), extrudedBottom.Get()})
        for (Renderer* letter : line->FindAllInChildren<Renderer>())
            letter->SetMaterial(turn++ % 2 == 0 ? topFaceMaterial : bottomFaceMaterial);
}
