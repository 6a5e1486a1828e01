#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/TmcRoads.h"

#include <list>
#include <vector>

namespace MapReader::TmcQueries
{
// Each road read with the orientation of the same index; a road read as null is left out with its orientation.
// Throws what a failed read holds.
CTmcRoads::Roads PairRoads(std::vector<Library::CFuture<IRoadExtended::Ptr>> roads,
                           const std::list<ERoadOrientation>& orientations);
}  // namespace MapReader::TmcQueries
