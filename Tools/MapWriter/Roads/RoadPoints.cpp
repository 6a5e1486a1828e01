/*
 * Writes road points as absolute coordinates or as steps from the point before. The store chosen
 * by the caller fixes the width, and a step that does not fit throws instead of being cut off.
 * Bytes appended before the throw stay in the buffer.
 */
#include "MapWriter/Roads/RoadPoints.h"

#include <limits>
#include <stdexcept>

namespace MapWriter
{
namespace
{
template <class Delta> void AppendDelta(Bytes& out, int64_t delta)
{
    if (delta < std::numeric_limits<Delta>::min() || delta > std::numeric_limits<Delta>::max())
    {
        throw std::invalid_argument("road point delta too wide for its store");
    }
    AppendLittleEndian(out, static_cast<Delta>(delta));
}

template <class Delta> void AppendDeltaPair(Bytes& out, RoadPoint point, RoadPoint previous)
{
    // Widened to 64 bits because the difference of two int32 coordinates can overflow 32 bits.
    AppendDelta<Delta>(out, int64_t{point.x} - previous.x);
    AppendDelta<Delta>(out, int64_t{point.y} - previous.y);
}
}  // namespace

void AppendPoint(Bytes& out, RoadPoint point)
{
    AppendLittleEndian(out, point.x);
    AppendLittleEndian(out, point.y);
}

void AppendPoints(Bytes& out, const std::vector<RoadPoint>& points, RoadPoint previous, EPointStore store)
{
    for (const RoadPoint& point : points)
    {
        switch (store)
        {
        case EPointStore::Absolute32:
            AppendPoint(out, point);
            break;
        case EPointStore::Delta16:
            AppendDeltaPair<int16_t>(out, point, previous);
            break;
        case EPointStore::Delta8:
            AppendDeltaPair<int8_t>(out, point, previous);
            break;
        }
        // Steps chain: x values 100, 103, 101 after 98 are stored as 2, 3, -2.
        previous = point;
    }
}
}  // namespace MapWriter
