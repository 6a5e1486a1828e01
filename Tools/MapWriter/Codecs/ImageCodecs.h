#pragma once

#include "MapWriter/Bytes.h"

#include <vector>

// Image files made in memory with libpng, libjpeg and OpenJPEG: the images of "MAP4" blocks and of the
// image-coded blocks of height maps; and the 24-bit BMP files of landmark textures. Every function throws
// std::runtime_error when its encoder fails.
namespace MapWriter
{
enum class EPngLayout
{
    Grey,
    GreyAlpha,
    Rgb,
    Rgba,
};

// pixels: rows top to bottom, channels in the layout's order, 8 bits each.
Bytes EncodePng(unsigned int width, unsigned int height, EPngLayout layout, const Bytes& pixels);

// pixels: rows top to bottom, RGB. Stored as the map formats' texture files store a 24-bit BMP: bottom row first,
// rows padded to 4 bytes, red first in each pixel (the renderer reads it so; the BMP standard's order is blue first).
Bytes EncodeBmp(unsigned int width, unsigned int height, const Bytes& pixels);

// pixels: rows top to bottom, 1 (grey) or 3 (RGB) bytes a pixel.
Bytes EncodeJpeg(unsigned int width, unsigned int height, int components, const Bytes& pixels, int quality = 95);

enum class EJpeg2000Container
{
    Jp2,
    Codestream,
};

// Lossless. samples: per component, rows top to bottom, each within the precision.
Bytes EncodeJpeg2000(unsigned int width, unsigned int height, unsigned int precision,
                     const std::vector<std::vector<int>>& samples, EJpeg2000Container container);
}  // namespace MapWriter
