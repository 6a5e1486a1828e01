#pragma once

#include "Library/Source/File/IStream.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MapReader::RoadReader
{
using ByteStream = Library::IStream<unsigned char>;

// Throws out_of_range unless count items of width bytes lie ahead, so that a count that lies never sizes an
// allocation.
void RequireAhead(const ByteStream& stream, uint64_t count, size_t width);

// Capacity for count records of at least minimumRecord bytes each, never more than the bytes ahead can hold.
size_t PlausibleRecordCount(const ByteStream& stream, uint64_t count, size_t minimumRecord);

// Reads one x, y pair of Coordinate.
template <class Coordinate>
Library::LONGPOSITION ReadPoint(ByteStream& stream)
{
    const auto x = stream.Read<Coordinate>();
    const auto y = stream.Read<Coordinate>();
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

// The point moved by a delta, wrapping as 32-bit numbers do in the file's writer.
Library::LONGPOSITION AddDelta(const Library::LONGPOSITION& point, const Library::LONGPOSITION& delta);

// Appends count points, each a Delta pair added to the point before (which must exist); the bytes are checked
// before the points are allocated.
template <class Delta>
void ReadDeltas(ByteStream& stream, uint64_t count, std::vector<Library::LONGPOSITION>& points)
{
    RequireAhead(stream, count, 2 * sizeof(Delta));
    points.reserve(points.size() + static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i)
    {
        points.push_back(AddDelta(points.back(), ReadPoint<Delta>(stream)));
    }
}

// Appends count points of i32 x, i32 y; the bytes are checked before the points are allocated.
void ReadAbsolutePoints(ByteStream& stream, uint64_t count, std::vector<Library::LONGPOSITION>& points);

// Plain smallest and largest coordinates of at least one point: left, top = largest y, right, bottom = smallest y.
Library::LONGRECT BoundsOf(const std::vector<Library::LONGPOSITION>& points);
}  // namespace MapReader::RoadReader
