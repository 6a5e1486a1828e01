#pragma once

#include "MapBuilder/Extract/Extract.h"
#include "MapBuilder/Network/RoadNetwork.h"

// Cuts the ways of an extract into roads at every junction and resolves the turn restrictions into sequences of
// those roads.
//
//   Extract extract = ReadExtract("monaco.osm.pbf");
//   RoadNetwork network = BuildNetwork(extract);  // restrictions it cannot resolve are counted in extract.skipped
namespace MapBuilder
{
// A junction is a node that two roads share or where a way ends; a closed way is also cut at its middle, so that
// no road leads from a junction back to itself. Throws std::runtime_error for a junction of more roads than the
// graph format holds.
RoadNetwork BuildNetwork(Extract& extract);
}  // namespace MapBuilder
