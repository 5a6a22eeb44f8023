/*
 * Opens a font over bytes held in memory and answers questions about its glyphs through two
 * readers: FreeType for measures, bitmaps and outlines, stb_truetype for kerning. Measures are
 * read in the font's own units, turned into ems and kept per character or pair, so asking again
 * costs one lookup. Rasterize and Outlines load their glyph anew into the one glyph slot of the
 * face and are done with it when they return. The const methods thus still change shared state,
 * namely the slot, the pixel size and both caches, so calls on one font must not overlap.
 */
#include "engine/text/Font.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Services.h"

#include <ft2build.h>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb_truetype.h>

#include <algorithm>

namespace engine {
namespace {

/// FreeType counts pixels in 64ths.
constexpr float SubPixels = 64;

/// Collects the contours of an outline, with each curve as a fixed number of straight pieces.
struct Flattener {
    std::vector<shapes::Outline> contours;
    float scale = 1;
    int steps = 1;

    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    Vector2 PointAt(const FT_Vector* p) const
    {
        return Vector2{static_cast<float>(p->x), static_cast<float>(p->y)} * scale;
    }

    /// A Bézier curve from the current point; a line has one further point, a cubic three.
    int Curve(std::initializer_list<const FT_Vector*> further)
    {
        // FreeType opens each contour with move_to, so there is a contour here and it has at least
        // one point.
        shapes::Outline& contour = contours.back();
        std::array<Vector2, 4> controls{contour.back()};
        std::ranges::transform(further, controls.begin() + 1, [this](const FT_Vector* p) { return PointAt(p); });
        const int pieces = further.size() == 1 ? 1 : steps;
        for (int piece = 1; piece <= pieces; ++piece) {
            // De Casteljau's method: each round blends neighbours and leaves one point fewer,
            // until points[0] lies on the curve. Halfway along a conic with the heights 0, 10, 0
            // the rounds give 5, 5 and then 5. Going upwards in place works because points[i + 1]
            // is still the old value when points[i] is written.
            std::array<Vector2, 4> points = controls;
            for (std::size_t count = further.size(); count > 0; --count)
                for (std::size_t i = 0; i < count; ++i)
                    points[i] = Lerp(points[i], points[i + 1], static_cast<float>(piece) / static_cast<float>(pieces));
            contour.push_back(points[0]);
        }
        // Anything but 0 would make FreeType stop the decomposition.
        return 0;
    }
};

// The shift and delta fields stay 0, so the points arrive in the units in which the glyph was
// loaded.
constexpr FT_Outline_Funcs FlattenerSteps{
    .move_to =
        [](const FT_Vector* to, void* self) {
            Flattener::Of(self).contours.push_back({Flattener::Of(self).PointAt(to)});
            return 0;
        },
    .line_to = [](const FT_Vector* to, void* self) { return Flattener::Of(self).Curve({to}); },
    .conic_to =
        [](const FT_Vector* a, const FT_Vector* to, void* self) {
            return Flattener::Of(self).Curve({a, to});
        },
    .cubic_to =
        [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* self) {
            return Flattener::Of(self).Curve({a, b, to});
        },
};

} // namespace

struct Font::Face {
    // Both readers keep pointers into these bytes, so the string must neither change nor move
    // while they are in use.
    std::string file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// FreeType does not read kerning from OpenType's positioning table; this reader does.
    stbtt_fontinfo positioning{};
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;

    // Closes the face along with the library, while `file` still exists, as members are destroyed
    // after this body. A library that never opened is null, which FreeType turns down with an
    // error code.
    ~Face() { FT_Done_FreeType(library); }

    float InEms(long units) const { return static_cast<float>(units) / face->units_per_EM; }
    // Gives 0, the glyph for missing characters, when the font has none for this one.
    int IndexOf(char32_t character) const { return static_cast<int>(FT_Get_Char_Index(face, character)); }
};

Result<std::shared_ptr<Font>> Font::Open(std::string_view name)
{
    Result<std::string> file = Use<ContentFiles>().Read(fmt::format("{}.otf", name));
    if (!file)
        return file.GetError();
    // On the heap before any pointer into it is taken, so handing over the unique_ptr later leaves
    // the bytes where they are.
    auto face = std::make_unique<Face>();
    face->file = std::move(*file);
    const auto* bytes = reinterpret_cast<const unsigned char*>(face->file.data());
    // The tests stop at the first failure, and Face's destructor then releases what was opened so
    // far. The scalable test also guards InEms, since units_per_EM has a meaning only in such a
    // face.
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, bytes, static_cast<FT_Long>(face->file.size()), 0, &face->face) != 0 ||
        !FT_IS_SCALABLE(face->face) || !stbtt_InitFont(&face->positioning, bytes, 0))
        return Fail("{} is not an OpenType font", name);
    return std::make_shared<Font>(std::move(face));
}

Font::Font(std::unique_ptr<Face> opened) : face(std::move(opened)) {}
Font::~Font() = default;

float Font::Ascender() const
{
    return face->InEms(face->face->ascender);
}

float Font::LineHeight() const
{
    // The descender is negative below the baseline, so it is subtracted: 950 and -250 units make
    // 1200, or 1.2 ems at 1000 units to the em.
    return face->InEms(face->face->ascender - face->face->descender);
}

float Font::Advance(char32_t character) const
{
    // A new entry starts at 0 and keeps that value when the glyph fails to load, so the failure is
    // not tried again.
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew && FT_Load_Char(face->face, character, FT_LOAD_NO_SCALE) == 0)
        entry->second = face->InEms(face->face->glyph->advance.x);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    // The left character fills the upper 32 bits, so the order counts: A (0x41) before V (0x56)
    // gives 0x4100000056, and V before A another key.
    const auto [entry, isNew] = face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second =
            face->InEms(stbtt_GetGlyphKernAdvance(&face->positioning, face->IndexOf(left), face->IndexOf(right)));
    return entry->second;
}

// With both resolutions 0 FreeType assumes 72 dpi, where a point is a pixel, so a size of 16 is
// passed as 1024. A failure returns the same empty bitmap as a blank.
GlyphBitmap Font::Rasterize(char32_t character, float size, float shift) const
{
    // Light hinting moves edges only up and down, so the advances of the layout still hold.
    if (FT_Set_Char_Size(face->face, 0, RoundToInt(size * SubPixels), 0, 0) != 0 ||
        FT_Load_Char(face->face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = face->face->glyph;
    // Comes after hinting and before rendering, so the shift reaches the edges as grey levels;
    // 0.25 of a pixel is 16 units.
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * SubPixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    // bitmap_top is the height of the upper edge above the baseline: 10 with 12 rows puts the
    // bottom at -2.
    GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top - height, width, height, {}};
    // FreeType's first row is the top one, so the rows are copied from the last back to the first,
    // stepping by the pitch, which need not equal the width.
    for (int row = height - 1; row >= 0; --row) {
        const unsigned char* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + width);
    }
    return bitmap;
}

std::vector<shapes::Outline> Font::Outlines(char32_t character, int curveSteps) const
{
    if (FT_Load_Char(face->face, character, FT_LOAD_NO_SCALE) != 0)
        return {};
    FT_Outline& outline = face->face->glyph->outline;
    // Loaded without scaling, the points are in font units; the scale of one unit brings them to
    // ems.
    Flattener flattener{{}, face->InEms(1), std::max(1, curveSteps)};
    FT_Outline_Decompose(&outline, &FlattenerSteps, &flattener);

    // TrueType outlines fill clockwise contours, PostScript ones the opposite. All contours are
    // turned together, so holes still run against their outer contour.
    const bool clockwise = FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_TRUETYPE;
    for (shapes::Outline& contour : flattener.contours) {
        // The closing piece leads back to the start, which would then be in the list twice.
        if (contour.size() > 1 && contour.front() == contour.back())
            contour.pop_back();
        if (clockwise)
            std::ranges::reverse(contour);
    }
    // A member of a local is not moved on return by itself; without the move the list would be
    // copied.
    return std::move(flattener.contours);
}

} // namespace engine
