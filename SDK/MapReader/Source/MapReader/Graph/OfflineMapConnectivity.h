#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"

namespace MapReader
{
class IMapServices;

// Whether the loaded offline maps join map from to map to: a depth-first search over the maps, two maps being
// neighbours when their rectangles meet and their connection tables of some graph level (4 down to 0) share a
// junction inside the neighbour's rectangle. False at once when either map is not loaded; for from equal to to,
// whether it is offline. The steps run on the maps' reader pool and never wait on it. A map or candidate without
// a usable graph, a failed header or a failed table is passed over and the search goes on.
Library::CFuture<bool> ExistOfflineMapConnection(IMapServices& maps, const Library::CIso& from,
                                                 const Library::CIso& to);

// The map's rectangle; LONGRECT::Invalid for a map that is not loaded or whose rectangle is inverted.
Library::LONGRECT GetMapRect(IMapServices& maps, const Library::CIso& iso);
}  // namespace MapReader
