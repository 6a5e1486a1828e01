#pragma once

#include "Library/Source/Compression/CLowLzw.h"

#include <memory>

namespace MorvaFuzz
{
// Copies a decoded image's pixels into a buffer of exactly the size it reports; aborts when that size is not its
// width x height x bytes per pixel.
void TakePixels(const std::unique_ptr<CLowLzw::IPixmapDescriptor>& image);
}  // namespace MorvaFuzz
