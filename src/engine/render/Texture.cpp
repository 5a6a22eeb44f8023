/*
 * Fills textures from files, images or glyph coverage. Open names a file and runs Prepare, which
 * finds, decodes and touches up the picture. All ways of changing the pixels here end in SetImage,
 * which keeps the image from being empty and raises the revision.
 */
#include "engine/render/Texture.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Services.h"

#include <algorithm>

namespace engine {
namespace {

/// The black that a file has in its clear pixels would be filtered into the edges of an icon.
void colorClearPixels(Image& image)
{
    // Each colour counts by its alpha, and the alpha of the sum gathers the total weight. Opaque
    // red and half clear blue average to two thirds red and one third blue.
    Color sum = Color::Clear;
    for (const Pixel pixel : image.pixels)
        sum = sum + pixel.ToColor().WithAlpha(1) * pixel.ToColor().a;
    // A picture that is clear throughout has no colour to spread, and the division below would be
    // by zero.
    if (sum.a == 0)
        return;
    const Pixel mean = Pixel::From((sum * (1 / sum.a)).WithAlpha(0));
    std::ranges::replace(image.pixels, 0, mean, &Pixel::a);
}

} // namespace

void Texture::Describe(Fields<Texture>& fields)
{
    fields.Required("file", &Texture::file);
    fields.Optional("filter", &Texture::filter);
    fields.Optional("wrap", &Texture::wrap);
    fields.Optional("mipmaps", &Texture::mipmaps);
    fields.Optional("anisotropic", &Texture::anisotropic);
}

Result<std::shared_ptr<Texture>> Texture::Open(std::string_view name)
{
    auto texture = std::make_shared<Texture>();
    texture->file = name;
    if (const Status read = texture->Prepare(); !read)
        return read.GetError();
    return texture;
}

Texture::Texture(Image image) : wrap(TextureWrap::Clamp), mipmaps(false)
{
    SetImage(std::move(image));
}

void Texture::SetImage(Image newImage)
{
    Assert(std::ssize(newImage.pixels) == newImage.width * newImage.height, "an image's pixels must fill it");
    // Width and Height are thus at least 1, which lets Sprite::Uv divide by them.
    image = newImage.pixels.empty() ? Image::Filled(1, 1, Color::White) : std::move(newImage);
    // Cookies compares this number with the one it last uploaded to notice new pixels.
    ++revision;
}

void Texture::SetCoverage(int width, int height, std::span<const std::uint8_t> alphas)
{
    // The number of alphas must be width times height, which SetImage asserts.
    Image white{width, height, std::vector<Pixel>(alphas.size())};
    std::ranges::transform(alphas, white.pixels.begin(), [](std::uint8_t alpha) {
        return Pixel{255, 255, 255, alpha};
    });
    SetImage(std::move(white));
}

Status Texture::Prepare()
{
    const ContentFiles& files = Use<ContentFiles>();
    // A .jpg wins where both exist. With neither, the search for the .png supplies the error.
    const Result<std::filesystem::path> path = files.Locate(file + (files.Exists(file + ".jpg") ? ".jpg" : ".png"));
    if (!path)
        return path.GetError();
    Result<Image> read = Image::Read(*path);
    if (!read)
        return read.GetError();
    colorClearPixels(*read);
    SetImage(std::move(*read));
    return {};
}

} // namespace engine
