#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/GenerationFwd.h"

namespace RouteCompute
{
// The junctions of a computed pedestrian route part, in travel order: each element boundary where several roads
// meet (or a state border is crossed) and the walk bends left or right, or changes street straight on; short
// intersection-internal and roundabout pieces are passed over. Ends every part of elements with JTEnd, JIWaypoint.
// A stop ends it with csEUserCanceled (the junctions found so far stay); map reads that fail throw MapReadError. A
// null part is left alone, an invalid one gets no junctions (with keepExisting it keeps its old ones).
//
//   RouteCompute::DirectionPedestrian::GenerateJunctionInfoList(provider, status, part.get(), roads, 0, false);
namespace DirectionPedestrian
{
// roads is not read: the call has the shape of the motorized one.
void GenerateJunctionInfoList(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                              Routing::CTrackWPPartInterface* part, RoadCache& roads, unsigned long partIndex,
                              bool keepExisting);

// The candidate at the boundary where element index starts: position, roads, heading, bend (turnAngle) and names;
// false where there is none. The type may still be JTNone.
bool GetJunctionInfo(MapReaderServiceProvider& provider, int index, Routing::CTrackWPPartInterface& part,
                     Routing::CJunctionEntry& junction);
}  // namespace DirectionPedestrian
}  // namespace RouteCompute
