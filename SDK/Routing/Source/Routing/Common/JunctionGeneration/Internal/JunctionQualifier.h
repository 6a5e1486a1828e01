#pragma once

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionRoadAngles.h"

namespace Routing
{
class CJunctionEntry;
}  // namespace Routing

namespace RouteCompute
{
// The info of a classified junction: from the road kinds (ferry, roundabout), the roads on either side (keep left
// or right), forks, exits and motorway entries; also the counts of the roads on each side. The junction's type
// may change with it (keeping to one of two branches is no turn).
void QualifyJunction(Routing::CJunctionEntry& junction, const Routing::CJunctionEntry& previous,
                     bool previousNotRoundabout, const JunctionRoadAngles& angles,
                     const Routing::CRoadElementAttribute& other);
}  // namespace RouteCompute
