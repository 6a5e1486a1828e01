#include "MapWriter/Objects/BrunnelBlock.h"

#include <algorithm>
#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kMaxPoints = 0x3FFF;

void AppendBounds(Bytes& out, const std::vector<Point>& points)
{
    const auto [west, east] = std::minmax_element(points.begin(), points.end(),
                                                  [](const Point& a, const Point& b) { return a.x < b.x; });
    const auto [south, north] = std::minmax_element(points.begin(), points.end(),
                                                    [](const Point& a, const Point& b) { return a.y < b.y; });
    AppendLittleEndian(out, west->x);
    AppendLittleEndian(out, north->y);
    AppendLittleEndian(out, east->x);
    AppendLittleEndian(out, south->y);
}
}  // namespace

Bytes EncodeBrunnelBlock(const BrunnelBlock& block)
{
    Bytes out;
    AppendLittleEndian(out, uint32_t{0});
    AppendLittleEndian(out, block.recordCount.value_or(static_cast<uint32_t>(block.brunnels.size())));
    out.resize(20, 0);
    for (const Brunnel& brunnel : block.brunnels)
    {
        if (brunnel.points.empty() || brunnel.points.size() > kMaxPoints)
            throw std::invalid_argument("a brunnel holds 1 to 16383 points");
        AppendBounds(out, brunnel.points);
        const uint16_t count = brunnel.pointCount.value_or(static_cast<uint16_t>(brunnel.points.size()));
        AppendLittleEndian(out, static_cast<uint16_t>(count | (brunnel.railwayCrossing ? 0x4000 : 0)
                                                      | (brunnel.flag15 ? 0x8000 : 0)));
        AppendDeltaPolyline(out, brunnel.points);
    }
    return out;
}
}  // namespace MapWriter
