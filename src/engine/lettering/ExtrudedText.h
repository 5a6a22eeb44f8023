#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"

namespace engine {

/// Solid letters, centred on the object's origin in x and y, read by someone who looks along +z. Their faces lie
/// at z = 0 and their bodies behind. Each letter is a child object with a MeshRenderer, so the object must have no
/// other children. Change the settings, then Rebuild.
class ExtrudedText : public Component {
public:
    static void Describe(Fields<ExtrudedText>& fields);

    /// Replaces the letters.
    void Rebuild();
    /// Around the faces, as of the last Rebuild, in the object's space.
    const Bounds& TextBounds() const { return bounds; }

    std::shared_ptr<Font> font;
    /// Drawn as it stands, without markup.
    std::string text;
    /// The height of an em, in metres.
    float size = 1;
    /// Metres; a wider text shrinks. 0 for no limit.
    float maxWidth = 0;
    /// In ems; with 0 a letter is only its face.
    float depth = 0.1f;
    /// The width of the frame that slopes away around each face, in ems.
    float bevel = 0;
    /// Face, side and frame.
    MaterialList materials;
    bool castShadows = true;

protected:
    void OnWake() override;

private:
    Bounds bounds;
};

} // namespace engine
