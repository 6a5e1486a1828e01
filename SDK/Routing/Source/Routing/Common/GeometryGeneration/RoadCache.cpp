/*
 * Looks a road up in the caller's cache and asks the provider only when the id has no entry, so a
 * stored null counts as an answer too.
 */
#include "Routing/Source/Routing/Common/GeometryGeneration/RoadCache.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

namespace RouteCompute
{
std::shared_ptr<MapReader::IRoadSimple> FindOrLoad(MapReaderServiceProvider& provider, RoadCache& roads,
                                                   const MapReader::CObjectId& roadId)
{
    auto found = roads.find(roadId);
    if (found == roads.end())
        found = roads.emplace(roadId, provider.GetSimpleRoad(roadId)).first;
    return found->second;
}
}  // namespace RouteCompute
