/*
 * Fills row by row: for each line of pixel centres it gathers where the edges of all rings cross,
 * sorts the crossings and fills between them in pairs, which gives the even-odd rule across rings.
 */
#include "Support/AreaReference/PolygonRaster.h"

#include <algorithm>
#include <cmath>

namespace MorvaTest::AreaReference
{
Mask Fill(const std::vector<std::vector<ScreenPoint>>& rings, int width, int height)
{
    Mask mask{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height), 0)};
    std::vector<double> crossings;
    for (int row = 0; row < height; ++row)
    {
        const double y = row + 0.5;
        crossings.clear();
        for (const std::vector<ScreenPoint>& ring : rings)
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            {
                const ScreenPoint& a = ring[i];
                const ScreenPoint& b = ring[j];
                // Half-open, so a vertex exactly on the line is not counted twice and the
                // crossings stay even in number. Level edges never pass, which keeps the division
                // from zero.
                if ((a[1] > y) != (b[1] > y))
                    crossings.push_back(a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]));
            }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
        {
            // Crossings at 1.5 and 3.5 fill columns 1 and 2: a centre on the left edge is in, one
            // on the right is out, so neighbours sharing an edge do not both take it.
            const int first = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
            const int last = std::min(width - 1, static_cast<int>(std::ceil(crossings[k + 1] - 0.5)) - 1);
            for (int column = first; column <= last; ++column)
                mask.cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] = 1;
        }
    }
    return mask;
}
}  // namespace MorvaTest::AreaReference
