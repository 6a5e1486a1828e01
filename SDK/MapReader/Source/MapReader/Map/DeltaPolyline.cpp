/*
 * Decodes a polyline from one absolute point and 16-bit steps, after a single size check for all
 * points.
 */
#include "MapReader/Source/MapReader/Map/DeltaPolyline.h"

namespace MapReader
{
namespace
{
int32_t AddWrapping(int32_t value, int16_t step)
{
    // Signed overflow is undefined, so the sum is unsigned: 2147483647 plus 1 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(int32_t{step}));
}
}  // namespace

std::vector<Library::LONGPOSITION> ReadDeltaPolyline(Library::IStream<unsigned char>& stream, uint32_t count)
{
    // Three points need 16 bytes.
    if (DeltaPolylineSize(count) > stream.GetRemaining())
        throw Library::IStream<unsigned char>::out_of_range();
    std::vector<Library::LONGPOSITION> points;
    points.reserve(count);
    // Separate statements fix the read order, which function arguments would not.
    const auto firstX = stream.Read<int32_t>();
    const auto firstY = stream.Read<int32_t>();
    Library::LONGPOSITION point(firstX, firstY);
    points.push_back(point);
    for (uint32_t i = 1; i < count; ++i)
    {
        const auto x = stream.Read<int16_t>();
        const auto y = stream.Read<int16_t>();
        point = Library::LONGPOSITION(AddWrapping(point.lX, x), AddWrapping(point.lY, y));
        points.push_back(point);
    }
    return points;
}
}  // namespace MapReader
