#pragma once

#include "Library/Source/File/IStream.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
// A delta-coded polyline of count points (at least 1): i32 longitude, i32 latitude of the first point, then
// count - 1 steps of i16 longitude, i16 latitude, each added to the point before with 32-bit wrap-around.
// Throws the stream's out_of_range, before allocating anything, when the points run past its end.
std::vector<Library::LONGPOSITION> ReadDeltaPolyline(Library::IStream<unsigned char>& stream, uint32_t count);

// The bytes of such a polyline: 4 × (count + 1).
constexpr uint64_t DeltaPolylineSize(uint32_t count)
{
    return 4 * (uint64_t{count} + 1);
}
}  // namespace MapReader
