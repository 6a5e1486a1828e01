#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <memory>

class CAdjacentBuffer;

namespace MapReader
{
struct CompactGraph;
}  // namespace MapReader

namespace RouteCompute
{
// The junction a search's request reads, made from the compact graph of the request's map and level as the map
// reader would read it, without asking the reader. Null where the graph cannot answer as the reader does: a
// junction the graph does not hold, and one that continues in another map, whose roads the reader joins with the
// other map's; the reader answers those.
//
//   std::shared_ptr<CAdjacentBuffer> junction = CompactJunction(graph, request, osm);
//   if (!junction) junction = provider.GetAdjacentElements(request);
std::shared_ptr<CAdjacentBuffer> CompactJunction(const MapReader::CompactGraph& graph,
                                                 const MapReader::CAdjacentBufferStart& request, bool osmProvider);
}  // namespace RouteCompute
