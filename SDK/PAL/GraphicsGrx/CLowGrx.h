#pragma once

#include "PAL/GraphicsGrx/HPixmap.h"

// Packed 32-bit colours (alpha in the top byte, three colour channels below, treated alike) and the
// platform's pixmap handles.
//
//   unsigned int grey = CLowGrx::GrxGetColorGray(0x00FF0000);                   // 0xFF555555
//   unsigned int mix = CLowGrx::GrxInterpolateColors(0xFFFFFFFF, 0xFF000000, 128);  // about half way
class CLowGrx
{
public:
    CLowGrx() = delete;

    // Opaque grey of the mean of the three colour channels (rounded down).
    static unsigned int GrxGetColorGray(unsigned int colour);
    static unsigned int GrxGetColorDisabled(unsigned int colour);
    // The colour unchanged; the amount has no effect.
    static unsigned int GrxGetColorLightness(unsigned int colour, int amount);

    // Each of the four channels as (first * weight + second * (255 - weight)) >> 8.
    static unsigned int GrxInterpolateColors(unsigned int first, unsigned int second, unsigned char weight);
    // The same for the three colour channels; alpha is first's.
    static unsigned int GrxInterpolateColorsRGB(unsigned int first, unsigned int second, unsigned char weight);

    // These ignore a null handle or one whose check value is not a pixmap's; null outputs are skipped.
    static void GrxPixmapGetSize(PAL::Graphics::HPIXMAP pixmap, int* width, int* height);
    // The pixel rows themselves, not a copy.
    static void GrxPixmapGetData(PAL::Graphics::HPIXMAP pixmap, int* bitsPerPixel, unsigned char** pixels);
    static void GrxDeletePixmap(PAL::Graphics::HPIXMAP pixmap);
};
