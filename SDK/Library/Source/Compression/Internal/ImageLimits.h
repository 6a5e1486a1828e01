#pragma once

#include <cstdint>

// The largest image any of the image decoders takes. Each decoder checks a header against these before it
// allocates anything for the pixels, so that a file of a few bytes claiming a huge image (or, for JPEG 2000,
// a huge tile grid) is refused at once instead of costing gigabytes or seconds.
namespace Library::Detail::ImageLimits
{
// Width and height each, in pixels.
constexpr uint64_t kMaxSide = 16384;
// Width times height: as many pixels as the largest map block holds at a byte each (16 MiB).
constexpr uint64_t kMaxPixels = uint64_t{16} << 20;
// JPEG 2000 tiles: OpenJPEG allocates for each tile of the grid before it decodes a pixel.
constexpr uint64_t kMaxTiles = 4096;

constexpr bool Fits(uint64_t width, uint64_t height, uint64_t tiles = 1)
{
    return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels && tiles <= kMaxTiles;
}
}  // namespace Library::Detail::ImageLimits
