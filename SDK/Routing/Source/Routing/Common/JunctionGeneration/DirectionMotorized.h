#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/GenerationFwd.h"

#include <cstdint>

namespace RouteCompute
{
// The junctions of a computed car or truck route part, in travel order: exit numbers from the signposts first,
// then each element boundary that is a manoeuvre (JunctionAnalysis.h), with roundabouts resolved into entry and
// exit, the junctions inside one intersection merged, two close turns back onto the street of arrival made a
// U-turn, and street names and road numbers filled. With keepExisting a part that has junctions keeps them from
// where the new list reaches them. A stop ends it with csEUserCanceled (the junctions found so far stay); map reads
// that fail throw MapReadError. A null part is left alone, an invalid one gets no junctions.
//
//   RouteCompute::DirectionMotorized::GenerateJunctionInfoList(provider, status, part.get(), roads, 0, false);
namespace DirectionMotorized
{
void GenerateJunctionInfoList(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                              Routing::CTrackWPPartInterface* part, RoadCache& roads, unsigned long partIndex,
                              bool keepExisting);
}  // namespace DirectionMotorized
}  // namespace RouteCompute
