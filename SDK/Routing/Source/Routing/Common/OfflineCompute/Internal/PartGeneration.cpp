/*
 * Completes a part whose search has already run: it reads the simple roads under the part's
 * elements into one cache, then hands that cache to the executor for geometry and, when asked, for
 * directions. All reading comes first, so a gap in the map ends the work before the executor has
 * generated anything.
 */
#include "Routing/Source/Routing/Common/OfflineCompute/Internal/PartGeneration.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <stdexcept>

namespace RouteCompute
{
namespace
{
// Null for a road the map does not give, whether the read fails or answers nothing.
std::shared_ptr<MapReader::IRoadSimple> ReadRoad(MapReaderServiceProvider& mapAccess, const CGraphElement& element)
{
    try
    {
        return mapAccess.GetSimpleRoad(element.GetRoadId());
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

RoadCache PreReadRoads(MapReaderServiceProvider& mapAccess, const Routing::CTrackWPPartInterface& part)
{
    // Keyed by road id; a road that several elements run over is read again for each of them.
    RoadCache roads;
    roads.reserve(part.GetPartsCount());
    for (size_t i = 0; i < part.GetPartsCount(); ++i)
    {
        const std::shared_ptr<MapReader::IRoadSimple> road = ReadRoad(mapAccess, part.GetPart(i)->GetElementInfo());
        if (!road)
        {
            // ReadRoad turns a failed read into null, so a read that throws and one that answers
            // nothing both end here with the same message.
            throw std::logic_error("We do not have requested data, maps are incomplete.");
        }
        roads.emplace(road->GetId(), road);
    }
    return roads;
}
}  // namespace

void GeneratePart(IComputeExecutor& executor, MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                  Routing::CTrackWPPartInterface& part, const PartGeneration& generation)
{
    RoadCache roads = PreReadRoads(mapAccess, part);
    executor.GenerateGeometry(mapAccess, status, &part, roads);
    if (!generation.directions)
    {
        return;
    }
    executor.GenerateDirections(mapAccess, status, &part, roads, generation.partIndex, generation.keepJunctions);
    // Reached only with directions: a last part generated without them returns above and is not
    // marked as the end.
    if (generation.lastPart)
    {
        part.SetEnd();
    }
}
}  // namespace RouteCompute
