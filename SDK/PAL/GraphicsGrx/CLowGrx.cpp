/*
 * Computes greys and mixtures of packed 32-bit colours with alpha in the high byte, and reads or
 * frees pixmaps through their handles. The pixmap calls first test the handle with IsPixmap and do
 * nothing when it is null or its check value differs, so outputs then keep their old values.
 */
#include "PAL/GraphicsGrx/CLowGrx.h"

namespace
{
constexpr unsigned int kAlphaMask = 0xFF000000u;

unsigned int Channel(unsigned int colour, int index)
{
    return (colour >> (8 * index)) & 0xFF;
}

// The weight is the first colour's share. The shift divides by 256 and rounds down: 200 and 100 at
// weight 128 give 38300 >> 8 = 149. Channels beyond the count stay 0.
unsigned int Mix(unsigned int first, unsigned int second, unsigned char weight, int channels)
{
    unsigned int mixed = 0;
    for (int i = 0; i < channels; ++i)
        mixed |= ((Channel(first, i) * weight + Channel(second, i) * (255u - weight)) >> 8) << (8 * i);
    return mixed;
}

bool IsPixmap(PAL::Graphics::HPIXMAP pixmap)
{
    return pixmap && pixmap->dwCheck == PAL::Graphics::kPixmapCheck;
}
}  // namespace

unsigned int CLowGrx::GrxGetColorGray(unsigned int colour)
{
    const unsigned int grey = (Channel(colour, 0) + Channel(colour, 1) + Channel(colour, 2)) / 3;
    return kAlphaMask | grey << 16 | grey << 8 | grey;
}

unsigned int CLowGrx::GrxGetColorDisabled(unsigned int colour)
{
    return GrxGetColorGray(colour);
}

unsigned int CLowGrx::GrxGetColorLightness(unsigned int colour, int)
{
    return colour;
}

unsigned int CLowGrx::GrxInterpolateColors(unsigned int first, unsigned int second, unsigned char weight)
{
    return Mix(first, second, weight, 4);
}

unsigned int CLowGrx::GrxInterpolateColorsRGB(unsigned int first, unsigned int second, unsigned char weight)
{
    // Only the three low channels are mixed; the alpha is the first colour's.
    return (first & kAlphaMask) | Mix(first, second, weight, 3);
}

void CLowGrx::GrxPixmapGetSize(PAL::Graphics::HPIXMAP pixmap, int* width, int* height)
{
    if (!IsPixmap(pixmap))
        return;
    if (width)
        *width = static_cast<int>(pixmap->dwWidth);
    if (height)
        *height = static_cast<int>(pixmap->dwHeight);
}

void CLowGrx::GrxPixmapGetData(PAL::Graphics::HPIXMAP pixmap, int* bitsPerPixel, unsigned char** pixels)
{
    if (!IsPixmap(pixmap))
        return;
    if (bitsPerPixel)
        *bitsPerPixel = static_cast<int>(pixmap->dwBitsPerPixel);
    // This is the pixmap's own buffer, valid only until GrxDeletePixmap.
    if (pixels)
        *pixels = pixmap->pPixels;
}

void CLowGrx::GrxDeletePixmap(PAL::Graphics::HPIXMAP pixmap)
{
    if (!IsPixmap(pixmap))
        return;
    // Both arrays go before the record that holds their pointers.
    delete[] pixmap->pPixels;
    delete[] pixmap->pHeader;
    delete pixmap;
}
