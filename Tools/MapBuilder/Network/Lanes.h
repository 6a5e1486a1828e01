#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"

// The lane records of a network's roads (RecordLane in RoadGuidance.h), one per road of a way with lanes, and their
// lane connections at every junction of three or more roads for cars where the road ends. The lanes that lead
// into a road leaving the junction are those whose arrows point nearest to its turn (no more than one step off:
// "right" serves a slight right turn); where no arrow does, lanes without arrows go straight on, and the rightmost
// and the leftmost of them turn right and left. Of roads that all go nearly straight on, the rightmost is a slight
// right turn (and of three the leftmost a slight left one), as the lanes of a motorway's diverge are marked. Each
// lane led in reaches the lane of the road reached at the same place from the right, or for a left turn from the
// left; surplus lanes on either side share the last one. Into the next road of the same way the lanes go on in
// themselves, with those whose arrows lead into no road here (Lanes.cpp). Marks the roads with a record
// (attribute 32).
namespace MapBuilder
{
// Whether the lanes of ways that give nothing but lane counts are written. Routing takes a road's side-data record
// for its name when it keeps drivers off shortcuts through local streets (the complex offset is a graph element's
// name offset), and a lane record gives each road a record of its own: with Monaco's 353 counted ways written, a
// route across Monaco takes such a shortcut.
enum class ELaneCounts
{
    Leave,
    Write,
};

void AddLanes(RoadNetwork& network, const GuidanceExtract& extract, RoadGuidance& guidance, ELaneCounts counts);
}  // namespace MapBuilder
