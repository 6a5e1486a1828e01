#pragma once

#include "Support/Compressed/CompressedFixtures.h"

// Image files made in memory with libpng, libjpeg and OpenJPEG, for the image decoder tests.
// Every function throws std::runtime_error when its encoder fails.
namespace MorvaTest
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

// The PNG file with other dimensions in its header (checksum mended), the image data left as it was.
Bytes WithPngHeaderSize(const Bytes& png, uint32_t width, uint32_t height);

// pixels: rows top to bottom, 1 (grey) or 3 (RGB) bytes a pixel.
Bytes EncodeJpeg(unsigned int width, unsigned int height, int components, const Bytes& pixels, int quality = 95);

// The JPEG file with other dimensions in its frame header, the scan data left as it was.
Bytes WithJpegHeaderSize(const Bytes& jpeg, uint16_t width, uint16_t height);

enum class EJpeg2000Container
{
    Jp2,
    Codestream,
};

// The codestream (not a JP2 file) with another image and tile size in its SIZ segment, the rest left as it was.
Bytes WithJpeg2000Grid(const Bytes& codestream, uint32_t width, uint32_t height, uint32_t tileWidth,
                       uint32_t tileHeight);

// The JP2 file with an empty "free" box put right after its signature box, whose length is given in the
// extended (64-bit) length field. A length of 2^64 - 12 takes a reader that adds it back to the signature box.
Bytes WithJp2ExtendedBox(const Bytes& jp2, uint64_t length);

// Lossless. samples: per component, rows top to bottom, each within the precision.
Bytes EncodeJpeg2000(unsigned int width, unsigned int height, unsigned int precision,
                     const std::vector<std::vector<int>>& samples, EJpeg2000Container container);
}  // namespace MorvaTest
