#pragma once

#include <cstdint>

namespace PAL::Graphics
{
inline constexpr uint32_t kPixmapCheck = 52345678;

// An uncompressed image made by the renderer's image loader and released with CLowGrx::GrxDeletePixmap.
// The record comes from `new HPIXMAP__`, the pixels and the header block from `new unsigned char[]`; the
// palette of an 8-bit pixmap lies inside the header block, after the 40-byte bitmap information header.
struct HPIXMAP__
{
    uint32_t dwCheck = kPixmapCheck;
    uint32_t dwWidth = 0;
    uint32_t dwHeight = 0;
    uint32_t dwBitsPerPixel = 0;  // 8, 16, 24 or 32
    uint32_t dwBytesPerRow = 0;   // rounded up to a multiple of 4
    unsigned char* pPixels = nullptr;
    uint32_t* pPalette = nullptr;  // 256 entries (blue, green, red, reserved) for 8 bits, else null
    unsigned char* pHeader = nullptr;
};

using HPIXMAP = HPIXMAP__*;
}  // namespace PAL::Graphics
