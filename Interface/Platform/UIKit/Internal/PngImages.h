#pragma once

#include "CoreGraphics/CGImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace UIKitImages
{
// A PNG file's picture as an image of premultiplied pixels: any PNG colour type and depth, its 16-bit channels cut
// to their high bytes, and no gamma applied (as other decoders, Pillow among them, read it). Null for bytes that are
// no whole PNG picture.
CGImageRef DecodePng(const std::uint8_t* bytes, std::size_t size);
// The image as an 8-bit RGBA PNG file, its colours divided by alpha again; empty when it cannot be written.
std::vector<std::uint8_t> EncodePng(CGImageRef image);
}  // namespace UIKitImages
