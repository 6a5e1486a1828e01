#include "Map/Source/Map/Groups/World/Terrain/TerrainLevelSteps.h"

#include <vector>

namespace Map
{
void LimitLevelSteps(std::map<std::pair<int64_t, int64_t>, int>& levels)
{
    // Finest first: a cell lowered by a finer neighbour may lower its own coarser ones in turn.
    std::vector<std::pair<int64_t, int64_t>> pending;
    for (const auto& [place, level] : levels)
        pending.push_back(place);
    while (!pending.empty())
    {
        const std::pair<int64_t, int64_t> place = pending.back();
        pending.pop_back();
        const int limit = levels.at(place) + 1;
        const auto [column, row] = place;
        for (const std::pair<int64_t, int64_t>& side :
             {std::pair{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}})
        {
            const auto neighbour = levels.find(side);
            if (neighbour == levels.end() || neighbour->second <= limit)
                continue;
            neighbour->second = limit;
            pending.push_back(side);
        }
    }
}
}  // namespace Map
