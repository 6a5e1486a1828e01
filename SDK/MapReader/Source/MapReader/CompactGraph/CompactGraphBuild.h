#pragma once

#include "MapReader/Source/MapReader/CompactGraph/CompactGraph.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class ISDKMapReader;

// Reads the routing graph of one level of a loaded map into a compact graph. Its junctions: on level 0 the ends of
// the map's roads within rect (the map's rectangle), on a higher level those the level below links up to (lower,
// which must be the map's graph of that level), and from them every junction their roads lead to. The junctions
// are read from the map alone, with every road (walkways too) and their real directions.
//
// Waits for each read on the calling thread, which must not be one the map reader continues on. Throws
// std::runtime_error when a read does not answer within a minute, and passes on a failed read.
//
//   const auto level0 = BuildCompactGraph(reader, iso, map->GetMapRectangle(), 0, nullptr);
//   const auto level1 = BuildCompactGraph(reader, iso, map->GetMapRectangle(), 1, level0.get());
std::shared_ptr<const CompactGraph> BuildCompactGraph(ISDKMapReader& reader, const Library::CIso& iso,
                                                      const Library::LONGRECT& rect, uint8_t level,
                                                      const CompactGraph* lower);
}  // namespace MapReader
