#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"

namespace engine {

/// Flat letters in the object's xy plane, read by someone who looks along +z. They are triangles, so they are sharp
/// from any distance and take any material; its UVs run from 0 to 1 across the whole text.
class WorldText : public MeshRenderer {
public:
    static void Describe(Fields<WorldText>& fields);

    const std::string& Text() const { return text; }
    /// `<color=#RRGGBB>` and `</color>` colour what stands between them, unless `markup` is false in content.
    void SetText(std::string newText);
    /// The height of an em, in decimetres.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    /// Around the ink, in the object's space.
    Bounds TextBounds() const { return mesh ? mesh->LocalBounds() : Bounds{}; }

    void OnFieldChanged() override;

protected:
    void OnWake() override;

private:
    std::shared_ptr<Font> font;
    std::string text;
    float fontSize = 10;
    Color color = Color::White;
    /// Where the origin lies in the text: (0, 0) is its lower left corner.
    Vector2 alignment{0.5f, 0.5f};
    /// Metres; a wider text shrinks. 0 for no limit.
    float maxWidth = 0;
    /// Metres; a taller text shrinks. With a `maxWidth` too, a text that would shrink breaks into two lines at a blank
    /// or a soft hyphen where that leaves its letters larger. 0 for no limit.
    float maxHeight = 0;
    /// In ems.
    float letterSpacing = 0;
    bool markup = true;
};

} // namespace engine
