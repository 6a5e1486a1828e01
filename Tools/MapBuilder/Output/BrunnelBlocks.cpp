/*
 * Picks the brunnels that lie on the given roads, in the order of the list, and encodes them as
 * one block.
 */
#include "MapBuilder/Output/BrunnelBlocks.h"

#include "MapWriter/Objects/BrunnelBlock.h"

#include <algorithm>

namespace MapBuilder
{
MapWriter::Bytes EncodeBrunnelsOfRoads(const std::vector<Brunnel>& brunnels, const std::vector<uint32_t>& roads)
{
    MapWriter::BrunnelBlock block;
    for (const Brunnel& brunnel : brunnels)
    {
        if (std::find(roads.begin(), roads.end(), brunnel.road) == roads.end())
            continue;
        MapWriter::Brunnel& record = block.brunnels.emplace_back();
        record.railwayCrossing = brunnel.kind == EBrunnel::LevelCrossing;
        for (const GeoPoint& point : brunnel.points)
            record.points.push_back({point.x, point.y});
    }
    // No match gives empty bytes instead of an encoded block without entries, so a caller can tell
    // that there is nothing to store.
    return block.brunnels.empty() ? MapWriter::Bytes{} : MapWriter::EncodeBrunnelBlock(block);
}
}  // namespace MapBuilder
