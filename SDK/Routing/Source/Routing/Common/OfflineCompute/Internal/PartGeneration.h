#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/IComputeExecutor.h"

#include <cstddef>

namespace RouteCompute
{
// How a computed part is completed after its search.
struct PartGeneration
{
    size_t partIndex = 0;  // in the route, for the junctions
    bool directions = false;
    bool keepJunctions = false;  // a regenerated list keeps the old junctions from where it reaches them
    bool lastPart = false;        // the route ends with this part, so its end junction says so
};

// Reads every road the part runs over, then generates its geometry and, when asked, its junctions. Throws
// std::logic_error "We do not have requested data, maps are incomplete." when a road cannot be read.
void GeneratePart(IComputeExecutor& executor, MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                  Routing::CTrackWPPartInterface& part, const PartGeneration& generation);
}  // namespace RouteCompute
