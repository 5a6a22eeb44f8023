#include "engine/render/Texture.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

/// The black that a file has in its clear pixels would be filtered into the edges of an icon.
void colorClearPixels(Image& image)
{
    // Most pictures have no clear pixel at all, and a search for one is far cheaper than the sum.
    if (std::ranges::none_of(image.pixels, [](const Pixel pixel) { return pixel.a == 0; }))
        return;
    // The mean colour, weighted by alpha. Whole numbers hold the sums of any picture exactly.
    std::uint64_t red = 0, green = 0, blue = 0, weight = 0;
    for (const Pixel pixel : image.pixels) {
        red += std::uint64_t{pixel.r} * pixel.a;
        green += std::uint64_t{pixel.g} * pixel.a;
        blue += std::uint64_t{pixel.b} * pixel.a;
        weight += pixel.a;
    }
    if (weight == 0)
        return;
    const auto mean = [&](std::uint64_t sum) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
    std::ranges::replace(image.pixels, 0, Pixel{mean(red), mean(green), mean(blue), 0}, &Pixel::a);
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
    unread.clear();
    Assert(std::ssize(newImage.pixels) == newImage.width * newImage.height, "an image's pixels must fill it");
    image = newImage.pixels.empty() ? Image::Filled(1, 1, Color::White) : std::move(newImage);
    ++revision;
}

void Texture::SetCoverage(int width, int height, std::span<const std::uint8_t> alphas)
{
    Image white{width, height, std::vector<Pixel>(alphas.size())};
    std::ranges::transform(alphas, white.pixels.begin(), [](std::uint8_t alpha) {
        return Pixel{255, 255, 255, alpha};
    });
    SetImage(std::move(white));
}

Status Texture::Prepare()
{
    const ContentFiles& files = Use<ContentFiles>();
    const Result<std::filesystem::path> path = files.Locate(file + (files.Exists(file + ".jpg") ? ".jpg" : ".png"));
    if (!path)
        return path.GetError();
    const Result<std::pair<int, int>> size = Image::ReadSize(*path);
    if (!size)
        return size.GetError();
    image = Image{size->first, size->second, {}};
    unread = *path;
    ++revision;
    return {};
}

void Texture::ReadPixels() const
{
    if (unread.empty())
        return;
    Result<Image> read = Image::Read(std::exchange(unread, {}));
    if (!read) {
        Log::Error("{}", read.Message());
        image = Image::Filled(image.width, image.height, Color::White);
        return;
    }
    colorClearPixels(*read);
    image = std::move(*read);
}

} // namespace engine
