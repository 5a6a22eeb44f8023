/*
 * Shows the logo as two lines of tagged text, each with a stack of dark copies that follow its
 * text and size. Raw texts and colours are kept apart, so a change of either rebuilds the tagged
 * text from both. The copies are made from the faces after the materials are ready and become
 * their children, so moving a face moves its stack. Placing waits a frame and then reads the
 * bounds of the texts.
 */
#include "customization/sign/MeshTextLogo.h"

#include "engine/core/Living.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

/// An empty pair of tags after each "<" keeps it from opening one.
std::string Literal(std::string_view text)
{
    // "<b>" becomes "<<color=#FFFFFF></color>b>". Going byte by byte is sound in UTF-8, where the
    // byte of "<" is never part of a longer character.
    std::string literal;
    for (const char byte : text)
        literal += byte == '<' ? std::string_view("<<color=#FFFFFF></color>") : std::string_view(&byte, 1);
    return literal;
}

std::string Colored(std::string_view text, Color color)
{
    // Only the first six hex digits go into the tag, which leaves out any alpha that follows them.
    return fmt::format("<color=#{}>{}</color>", color.ToHex().substr(0, 6), Literal(text));
}

/// `turn` counts on from line to line; a blank takes no turn.
std::string Alternating(std::string_view text, Color even, Color odd, int& turn)
{
    std::string markup;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = Utf8::Next(text, offset);
        // The whole character is wrapped, never a part of its bytes. For "AB C" from turn 0, A is
        // even, B odd and C even again, since the blank between them leaves the turn at 2; the
        // next line then starts at 3, with the odd colour.
        markup += Colored(text.substr(start, offset - start), turn % 2 == 0 ? even : odd);
        turn += character != U' ';
    }
    return markup;
}

} // namespace

void MeshTextLogo::Describe(Fields<MeshTextLogo>& fields)
{
    fields.Optional("depth", &MeshTextLogo::depth);
    fields.Optional("depthProxyCount", &MeshTextLogo::depthProxyCount);
    fields.Required("textField", &MeshTextLogo::textField);
    fields.Required("bottomTextField", &MeshTextLogo::bottomTextField);
}

MaterialList MeshTextLogo::makeOwnMaterials()
{
    // The sign works on a copy, so that a light changing the faces doesn't alter the authored
    // material. Both lines share the copy, taken from the top one's material.
    const std::shared_ptr<Material> authored = textField->GetMaterial();
    const auto textFaceMaterial = authored ? authored->Copy() : std::make_shared<Material>();
    textField->SetMaterial(textFaceMaterial);
    bottomTextField->SetMaterial(textFaceMaterial);

    // The copies get a second material without texture or glow, and in black. It is left out of
    // the result, so the light is handed the faces' material alone.
    proxyMaterial = textFaceMaterial->Copy();
    proxyMaterial->SetTexture("_FaceTex", nullptr);
    proxyMaterial->SetFloat("_GlowPower", 0);
    proxyMaterial->SetColor("_FaceColor", Color::Black);
    return {textFaceMaterial};
}

void MeshTextLogo::drawLines(const LogoSpecification& logo)
{
    UpdateText(logo.nameTop, logo.nameBottom);
    UpdateSize(static_cast<float>(logo.fontSizeTop), static_cast<float>(logo.fontSizeBottom));
    UpdateColor(logo.color, logo.colorSecondary, logo.outlineColor, logo.coloringMode);
}

void MeshTextLogo::UpdateText(const std::string& top, const std::string& bottom)
{
    topLine.rawText = top;
    bottomLine.rawText = bottom;
    singleText = bottom.empty();
    // The copies get the text without colours but with the same escaping, so their letters match
    // those of the face.
    for (const Line* line : {&topLine, &bottomLine})
        for (WorldText& proxy : Living(line->spawnedDepthProxies))
            proxy.SetText(Literal(line->rawText));
    showColoredLines();
}

void MeshTextLogo::UpdateDepths()
{
    stack(*textField, topLine);
    stack(*bottomTextField, bottomLine);
}

void MeshTextLogo::stack(WorldText& face, Line& line)
{
    for (WorldText& proxy : Living(line.spawnedDepthProxies))
        DestroyNow(proxy.GetObject());
    line.spawnedDepthProxies.clear();

    // All are copied before any joins the face, or the later ones would hold copies of the earlier.
    for (int i = 0; i < depthProxyCount; ++i)
        line.spawnedDepthProxies.emplace_back(Instantiate(face, &GetTransform()).FindComponent<WorldText>());
    float layer = 0;
    for (WorldText& proxy : Living(line.spawnedDepthProxies)) {
        proxy.SetMaterial(proxyMaterial);
        Transform& pose = proxy.GetTransform();
        pose.SetParent(&face.GetTransform());
        pose.SetLocalRotation({});
        pose.SetLocalScale(Vector3::One);
        // With a depth of 0.1 and 4 copies, they lie 0.025, 0.05, 0.075 and 0.1 behind the face.
        // The face itself is placed at -depth, so the last copy ends at 0. With no copies the loop
        // doesn't run, and nothing is divided by zero.
        pose.SetLocalPosition({0, 0, depth / static_cast<float>(depthProxyCount) * ++layer});
    }
}

void MeshTextLogo::UpdateTransform(float xOffset, float yOffset)
{
    StartRoutine(placeLinesNextFrame({xOffset, yOffset}));
}

Routine MeshTextLogo::placeLinesNextFrame(Vector2 offset)
{
    co_await NextFrame();
    // The bounds and singleText are read after the wait, so they reflect what was set in the
    // meantime; the offset is the one given at the call.
    const auto [top, bottom] = placesOfLines(textField->TextBounds(), bottomTextField->TextBounds(), offset);
    textField->GetTransform().SetLocalPosition({top.x, top.y, -depth});
    bottomTextField->GetTransform().SetLocalPosition({bottom.x, bottom.y, -depth});
}

void MeshTextLogo::UpdateSize(float top, float bottom)
{
    const auto resize = [](WorldText& face, const Line& line, float size) {
        // Converts centimetres to the text's font size: 120 becomes 12. The copies must get the
        // same size, or they would no longer line up with the face.
        face.SetFontSize(size / 10);
        for (WorldText& proxy : Living(line.spawnedDepthProxies))
            proxy.SetFontSize(size / 10);
    };
    resize(*textField, topLine, top);
    resize(*bottomTextField, bottomLine, bottom);
}

void MeshTextLogo::UpdateColor(Color top, Color bottom, Color, ColorType newType)
{
    topColor = top;
    bottomColor = bottom;
    type = newType;
    showColoredLines();
}

void MeshTextLogo::showColoredLines()
{
    // Only this type mixes colours within a line. Passing one `turn` through both calls lets the
    // bottom line go on where the top one stopped.
    if (type == ColorType::AlternatingColor) {
        int turn = 0;
        textField->SetText(Alternating(topLine.rawText, topColor, bottomColor, turn));
        bottomTextField->SetText(Alternating(bottomLine.rawText, topColor, bottomColor, turn));
    } else {
        textField->SetText(Colored(topLine.rawText, topColor));
        // A type other than DoubleColor, Gradient included, shows both lines in the top colour.
        bottomTextField->SetText(Colored(bottomLine.rawText, type == ColorType::DoubleColor ? bottomColor : topColor));
    }
}
