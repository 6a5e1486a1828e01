#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace MapReader
{
class CObjectId;
}  // namespace MapReader

namespace Routing
{
class CJunctionEntry;
class CRouteComputeSettings;
class CTrackWPPartInterface;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

// Fills the junction where element index of a motorized route part starts (index = the element count: the end of
// the part) from the road network at its node: position, maps, driving side, the incoming and outgoing roads and
// every road that meets there with its shape; then classifies it (JunctionTypeAndInfo.h) and, when the route
// enters a roundabout, walks the ring for its roads, centre and box. The end of the part gets the side of the
// destination, a country border JTStateboundary, a waypoint that turns back on its road a U-turn, a plain
// continuation JINone. previous and previousNotRoundabout go to the classification. False when there is no
// junction at index; map reads that fail throw MapReadError.
//
//   Routing::CJunctionEntry junction, previous;
//   if (RouteCompute::_GetRouteJunctionInfo(provider, 5, 0, junction, part, previous, true, part.GetRCSettings()))
//       list.push_back(junction);
bool _GetRouteJunctionInfo(MapReaderServiceProvider& provider, int index, int unused, Routing::CJunctionEntry& junction,
                           Routing::CTrackWPPartInterface& part, Routing::CJunctionEntry& previous,
                           bool previousNotRoundabout, const Routing::CRouteComputeSettings& settings);

// For a junction passed on a roundabout ring, whether its side road counts as an exit in the direction of travel
// around the centre (isExit); false, isExit unchanged, when the junction has no side road to judge.
bool _IsJunctionRBExit(const Routing::CJunctionEntry& junction, const Library::LONGPOSITION& centre, bool& isExit);

// The vertex of road next to the junction; position unchanged when the road is not at the junction or its shape
// does not end there.
void _GetPositionRoundaboutExit(const Routing::CJunctionEntry* junction, Library::LONGPOSITION& position,
                                const MapReader::CObjectId& road);
}  // namespace RouteCompute
