#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Image.h"

#include <span>

namespace engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

/// A picture for materials, cookies and the interface; (0, 0) is its lower left corner. It needs no OpenGL context.
///
/// In content: the name of a baked picture, "art/icons/horn", or `Texture { file = "art/paving", filter = "Point" }`.
class Texture : public Asset {
public:
    static void Describe(Fields<Texture>& fields);
    static Result<std::shared_ptr<Texture>> Open(std::string_view name);

    /// One white pixel.
    Texture() = default;
    /// Clamped, and without mip levels.
    explicit Texture(Image image);

    int Width() const { return image.width; }
    int Height() const { return image.height; }
    /// The pixels of a file are read when they are first asked for, as most pictures of a scene are not drawn at once.
    const Image& GetImage() const
    {
        ReadPixels();
        return image;
    }
    /// For a picture that must show without delay: reads the file's pixels now, unless that has happened.
    void ReadPixels() const;
    /// An image without pixels is taken as one white pixel.
    void SetImage(Image newImage);
    /// White with these alphas, row by row from the bottom: for glyphs.
    void SetCoverage(int width, int height, std::span<const std::uint8_t> alphas);
    /// Grows with each change of the pixels.
    int Revision() const { return revision; }

    Status Prepare() override;

    TextureFilter filter = TextureFilter::Bilinear;
    /// The interface always clamps.
    TextureWrap wrap = TextureWrap::Repeat;
    /// Set it before the pixels are first drawn.
    bool mipmaps = true;
    /// For ground that is seen at a flat angle. See QualitySettings.
    bool anisotropic = false;

private:
    std::string file;
    /// Until the file is read, this has the file's size and no pixels.
    mutable Image image = Image::Filled(1, 1, Color::White);
    mutable std::filesystem::path unread;
    int revision = 0;
};

} // namespace engine
