/*
 * Copies equally sized RGB pictures into one growing image, row by row.
 */
#include "gallery/ContactSheet.h"

#include <algorithm>

void ContactSheet::Add(const engine::Screenshot& picture)
{
    constexpr std::size_t PixelBytes = 3;
    const int left = count % columns * picture.width, top = count / columns * picture.height;
    sheet.width = columns * picture.width;
    sheet.height = top + picture.height;
    // The width never changes between calls, so growing the buffer leaves earlier pixels in place;
    // cells not yet filled are zero, black.
    sheet.rgb.resize(PixelBytes * sheet.width * sheet.height);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.rgb[PixelBytes * y * picture.width], PixelBytes * picture.width,
                    &sheet.rgb[PixelBytes * ((top + y) * sheet.width + left)]);
    ++count;
}
