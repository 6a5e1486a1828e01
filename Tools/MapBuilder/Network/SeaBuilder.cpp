/*
 * Turns an extract's box, land uses and coastline into triangle areas for the map. BuildLandAndSea
 * joins the three results in a fixed order: the box as ground, then the land uses, the sea last.
 * The sea passes through rings closed along the box, then triangles less the islands, then grid
 * cells, and what drops out on the way is counted in the caller's Skipped.
 */
#include "MapBuilder/Network/SeaBuilder.h"

#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/CoastRings.h"
#include "MapBuilder/Output/CellCut.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace MapBuilder
{
std::vector<LandArea> BuildSea(const std::vector<CoastPiece>& coastline, const std::optional<ExtractBounds>& bounds,
                               Skipped& skipped)
{
    if (coastline.empty() || !bounds)
        return {};
    const CoastRings rings = JoinCoastline(coastline, *bounds);
    skipped.areas += rings.strayLines + rings.strayIslands;
    if (rings.strayLines > 0)
        skipped.Note("coastline: " + std::to_string(rings.strayLines) +
                     " line(s) end away from the extract's edge; left out of the sea");
    if (rings.strayIslands > 0)
        skipped.Note("coastline: " + std::to_string(rings.strayIslands) + " island(s) in no sea; left out");
    // The lowest way id stands for the whole sea, so the order of the pieces does not matter.
    // There is a piece to find because an empty coastline has returned above.
    const int64_t way =
        std::min_element(coastline.begin(), coastline.end(), [](const auto& a, const auto& b) { return a.way < b.way; })
            ->way;
    // Shared by all seas: triangles of two seas in one cell end up in one area, and the map's key
    // order fixes the order of the areas.
    std::map<AreaCell, std::vector<Triangle>> cells;
    for (const Sea& sea : rings.seas)
    {
        const std::vector<Triangle> triangles = TriangulateArea({sea.outline}, sea.islands);
        if (triangles.empty())
        {
            ++skipped.areas;
            skipped.Note("sea of " + std::to_string(sea.outline.size()) + " points: nothing with an area; left out");
        }
        for (const Triangle& triangle : triangles)
            CutIntoCells(triangle, bounds->southWest, cells);
    }
    std::vector<LandArea> areas;
    for (auto& [cell, triangles] : cells)
        areas.push_back({way, kOceanKind, std::move(triangles)});
    return areas;
}

std::vector<LandArea> BuildLand(const std::optional<ExtractBounds>& bounds)
{
    if (!bounds)
        return {};
    const GeoPoint& sw = bounds->southWest;
    const GeoPoint& ne = bounds->northEast;
    const GeoPoint se{ne.x, sw.y};
    const GeoPoint nw{sw.x, ne.y};
    // Split along the diagonal from south-west to north-east, both triangles counter-clockwise.
    return {{0, kLandKind, {Triangle{sw, se, ne}, Triangle{sw, ne, nw}}}};
}

std::vector<LandArea> BuildLandAndSea(Extract& extract)
{
    std::vector<LandArea> areas = BuildLand(extract.bounds);
    std::vector<LandArea> uses = BuildAreas(extract.landUse, extract.waterLines, extract.skipped);
    std::move(uses.begin(), uses.end(), std::back_inserter(areas));
    std::vector<LandArea> sea = BuildSea(extract.coastline, extract.bounds, extract.skipped);
    std::move(sea.begin(), sea.end(), std::back_inserter(areas));
    return areas;
}
}  // namespace MapBuilder
