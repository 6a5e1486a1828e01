#include "MapWriter/Objects/Polyline.h"

#include <limits>
#include <stdexcept>

namespace MapWriter
{
namespace
{
int16_t Step(int32_t from, int32_t to)
{
    const int64_t step = int64_t{to} - from;
    if (step < std::numeric_limits<int16_t>::min() || step > std::numeric_limits<int16_t>::max())
        throw std::invalid_argument("polyline step does not fit 16 bits");
    return static_cast<int16_t>(step);
}
}  // namespace

void AppendDeltaPolyline(Bytes& out, const std::vector<Point>& points)
{
    if (points.empty())
        throw std::invalid_argument("polyline without points");
    AppendLittleEndian(out, points.front().x);
    AppendLittleEndian(out, points.front().y);
    for (size_t i = 1; i < points.size(); ++i)
    {
        AppendLittleEndian(out, Step(points[i - 1].x, points[i].x));
        AppendLittleEndian(out, Step(points[i - 1].y, points[i].y));
    }
}
}  // namespace MapWriter
