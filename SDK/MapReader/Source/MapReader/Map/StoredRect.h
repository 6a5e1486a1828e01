#pragma once

#include "Library/Source/File/IStream.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>

namespace MapReader
{
// A rectangle as the tree files store it: i32 left, top, right, bottom, little-endian. Throws the stream's
// out_of_range when fewer than 16 bytes remain.
inline Library::LONGRECT ReadStoredRect(Library::IStream<unsigned char>& stream)
{
    Library::LONGRECT rect;
    rect.lLeft = stream.Read<int32_t>();
    rect.lTop = stream.Read<int32_t>();
    rect.lRight = stream.Read<int32_t>();
    rect.lBottom = stream.Read<int32_t>();
    return rect;
}
}  // namespace MapReader
