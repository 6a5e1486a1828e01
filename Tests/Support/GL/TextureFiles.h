#pragma once

#include "Support/Pictures/Picture.h"

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include <cstdint>
#include <vector>

namespace MorvaTest
{
// Texture and bitmap files made from pictures, as the tools of the map data make them for GL, bottom row first:
// BMP (24 or 32 bits, rows padded to 4 bytes), the raw "A8  " header with alpha rows padded to 4 bytes, the DDS
// variants of the MFTC container, and the container itself; a DDS file of its own has its top row first, as the
// format says (DXT1, DXT5 by libsquish, or uncompressed BGRA with its masks).
using Bytes = std::vector<uint8_t>;

// Cells of two colours (packed red in the lowest byte) cell pixels wide, with a coloured first row so that a
// flipped picture shows.
CPicture Checker(int width, int height, int cell, uint32_t first, uint32_t second);
CPicture UpsideDown(const CPicture& picture);
Bytes BmpFile(const CPicture& picture, int bitsPerPixel);
Bytes A8File(const CPicture& picture);
enum class EDdsRows
{
    TopFirst,     // a DDS file
    BottomFirst,  // a variant of an MFTC container
};
Bytes DdsFile(const CPicture& picture, Library::C3DTypes::EPixelFormat format, int levels,
              EDdsRows rows = EDdsRows::TopFirst);
Bytes MftcFile(const std::vector<Bytes>& variants);
}  // namespace MorvaTest
