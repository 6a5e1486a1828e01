/*
 * Checks or caps record counts by the bytes left in a stream before memory is reserved for them,
 * and adds up and bounds the points read.
 */
#include "MapReader/Source/MapReader/Road/Internal/PointRun.h"

#include <algorithm>

namespace MapReader::RoadReader
{
void RequireAhead(const ByteStream& stream, uint64_t count, size_t width)
{
    // Dividing avoids the overflow that count * width could have: with 10 bytes left and a width
    // of 4, a count of 2 passes and 3 throws.
    if (count > stream.GetRemaining() / width)
    {
        throw ByteStream::out_of_range();
    }
}

size_t PlausibleRecordCount(const ByteStream& stream, uint64_t count, size_t minimumRecord)
{
    return static_cast<size_t>(std::min<uint64_t>(count, stream.GetRemaining() / minimumRecord));
}

Library::LONGPOSITION AddDelta(const Library::LONGPOSITION& point, const Library::LONGPOSITION& delta)
{
    // Signed overflow is undefined, so the sum is taken unsigned: 2147483647 plus 1 becomes
    // -2147483648.
    return {static_cast<int32_t>(static_cast<uint32_t>(point.lX) + static_cast<uint32_t>(delta.lX)),
            static_cast<int32_t>(static_cast<uint32_t>(point.lY) + static_cast<uint32_t>(delta.lY))};
}

void ReadAbsolutePoints(ByteStream& stream, uint64_t count, std::vector<Library::LONGPOSITION>& points)
{
    RequireAhead(stream, count, 2 * sizeof(int32_t));
    points.reserve(points.size() + static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i)
    {
        points.push_back(ReadPoint<int32_t>(stream));
    }
}

Library::LONGRECT BoundsOf(const std::vector<Library::LONGPOSITION>& points)
{
    // Needs at least one point: for an empty vector the iterators dereferenced below would be the
    // end.
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](const auto& a, const auto& b) { return a.lX < b.lX; });
    const auto [bottom, top] = std::minmax_element(points.begin(), points.end(),
                                                   [](const auto& a, const auto& b) { return a.lY < b.lY; });
    return {left->lX, top->lY, right->lX, bottom->lY};
}
}  // namespace MapReader::RoadReader
