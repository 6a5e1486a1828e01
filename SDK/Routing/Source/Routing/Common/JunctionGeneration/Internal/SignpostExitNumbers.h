#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/GenerationFwd.h"

namespace RouteCompute
{
// Gives each element whose road carries signposts the exit number of the first signpost that leads to one of the
// roads of the next five elements. A stop ends it with csEUserCanceled; an element without a map ends it; signposts
// that cannot be read throw MapReadError "Could not get road sign, maps are incomplete.".
void CopyExitNumbersFromSignposts(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                  Routing::CTrackWPPartInterface& part, const RoadCache& roads);
}  // namespace RouteCompute
