#pragma once

#include "Library/Source/Geo/LongRect.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Map
{
// The share (0 to 1) of the rectangle's surface under the visible tiles that the tiles counted as covered take: a
// layer's geometry coverage of a level. A tile counts when visible(tile) holds, its part of the rectangle by
// counted(tile), its cover by covered(tile) (asked of counted tiles only); 0 when no counted tile meets the rectangle.
//
//   return Map::CoveredShare(tiles, rect, visible, [](auto&) { return true; }, hasGeometry);
template <class TILE, class VISIBLE, class COUNTED, class COVERED>
float CoveredShare(const std::vector<std::shared_ptr<TILE>>& tiles, const Library::LONGRECT& rect, VISIBLE visible,
                   COUNTED counted, COVERED covered)
{
    double total = 0.0;
    double share = 0.0;
    for (const std::shared_ptr<TILE>& tile : tiles)
    {
        if (!visible(*tile))
            continue;
        const Library::LONGRECT inside = rect.GetIntersectionRect(tile->GetArea());
        if (inside.lRight < inside.lLeft || inside.lTop < inside.lBottom || !counted(*tile))
            continue;
        const double surface = static_cast<double>(inside.lRight - inside.lLeft) * (inside.lTop - inside.lBottom);
        total += surface;
        if (covered(*tile))
            share += surface;
    }
    return total > 0.0001 * std::max(total, 1.0) ? static_cast<float>(share / total) : 0.0f;
}
}  // namespace Map
