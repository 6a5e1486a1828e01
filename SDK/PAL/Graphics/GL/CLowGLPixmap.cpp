/*
 * Turns a pixmap of 8, 24 or 32 bits per pixel into a newly allocated RGBA buffer whose sides are
 * powers of two. GlPixmapTexture sizes the buffer, fills it with transparent white, then has
 * ConvertRow write the pixmap row by row over its last rows. ConvertRow leaves some pixels
 * unwritten and so depends on that fill being done first.
 */
#include "PAL/Graphics/GL/CLowGL.h"

#include <cstring>

namespace
{
// Doubles from 1 until the side fits: 100 gives 128, 128 stays 128, and 0 gives 1. The bound of 1
// << 30 stops the doubling before the shift could overflow int.
int PowerOfTwoAtLeast(uint32_t side)
{
    int power = 1;
    while (static_cast<uint32_t>(power) < side && power < (1 << 30))
        power <<= 1;
    return power;
}

// Pixels of one pixmap row as R, G, B, A; false for a depth without a conversion.
bool ConvertRow(const PAL::Graphics::HPIXMAP__& pixmap, const unsigned char* source, unsigned char* target)
{
    for (uint32_t x = 0; x < pixmap.dwWidth; ++x, target += 4)
    {
        switch (pixmap.dwBitsPerPixel)
        {
        case 32:
            // Source pixels lie as B, G, R, A, so bytes 0 and 2 change places on the way to R, G,
            // B, A.
            target[0] = source[4 * x + 2];
            target[1] = source[4 * x + 1];
            target[2] = source[4 * x];
            target[3] = source[4 * x + 3];
            break;
        case 24:
            target[0] = source[3 * x + 2];
            target[1] = source[3 * x + 1];
            target[2] = source[3 * x];
            // 24-bit pixels carry no alpha, so they become opaque.
            target[3] = 0xFF;
            break;
        case 8:
        {
            // A palette entry holds blue in its low byte, then green, then red; the top byte is
            // ignored. 0x00FF8000 gives red 0xFF, green 0x80, blue 0x00. Without a palette every
            // index reads as entry 0, which is opaque black.
            const uint32_t entry = pixmap.pPalette != nullptr ? pixmap.pPalette[source[x]] : 0;
            const unsigned char blue = entry & 0xFF;
            const unsigned char green = (entry >> 8) & 0xFF;
            const unsigned char red = (entry >> 16) & 0xFF;
            // The break leaves only the switch, so the loop still moves target on by one pixel and
            // the next pixel lands in its own place.
            if (blue == 0xFF && green == 0x00 && red == 0xFF)
                break;  // magenta is transparent: the fill stays
            target[0] = red;
            target[1] = green;
            target[2] = blue;
            target[3] = 0xFF;
            break;
        }
        default:
            // The depth is the same for the whole pixmap, so this is reached at the first pixel,
            // before anything of the row is written.
            return false;
        }
    }
    return true;
}
}  // namespace

// The buffer comes from new[] and passes to the caller through pixels, to be freed with delete[].
// The texture sides are the padded ones, while width and height are those of the pixmap itself.
void CLowGL::GlPixmapTexture(unsigned char** pixels, const PAL::Graphics::HPIXMAP__* pixmap, int& textureWidth,
                             int& textureHeight, int& x, int& y, int& width, int& height)
{
    textureWidth = PowerOfTwoAtLeast(pixmap->dwWidth);
    textureHeight = PowerOfTwoAtLeast(pixmap->dwHeight);
    x = 0;
    y = 0;
    width = static_cast<int>(pixmap->dwWidth);
    height = static_cast<int>(pixmap->dwHeight);
    const size_t rowBytes = static_cast<size_t>(textureWidth) * 4;
    // Both factors are size_t, so the product is not computed in int.
    const size_t bytes = rowBytes * static_cast<size_t>(textureHeight);
    *pixels = new unsigned char[bytes];
    // This fill is what remains in the padding, in magenta pixels of 8-bit pixmaps, and everywhere
    // if the depth has no conversion.
    for (size_t i = 0; i < bytes; i += 4)
    {
        (*pixels)[i] = (*pixels)[i + 1] = (*pixels)[i + 2] = 0xFF;
        (*pixels)[i + 3] = 0x00;
    }
    // An empty pixmap still yields a valid buffer: 0 x 0 gives one transparent white pixel.
    if (width < 1 || height < 1)
        return;
    // 32-bit rows lie width x 4 bytes apart, the others at the pixmap's row pitch.
    const size_t sourcePitch = pixmap->dwBitsPerPixel == 32 ? static_cast<size_t>(width) * 4 : pixmap->dwBytesPerRow;
    // The picture sits in the last rows of the buffer, with the padding before it and to its
    // right. A pixmap of 100 x 60 gets a 128 x 64 texture, so firstRow is 4 and the picture fills
    // rows 4 to 63 in their source order.
    const int firstRow = textureHeight - height;
    for (int row = 0; row < height; ++row)
    {
        // An unsupported depth fails on the first row; the caller gets no error, just the
        // transparent white buffer.
        if (!ConvertRow(*pixmap, pixmap->pPixels + static_cast<size_t>(row) * sourcePitch,
                        *pixels + static_cast<size_t>(firstRow + row) * rowBytes))
            return;
    }
}
