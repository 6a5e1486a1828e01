#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"
#include "MapBuilder/Network/RoadGuidance.h"

// The cameras of an extract: each device of a speed or red-light enforcement, watching the traffic that comes from
// its "from" node; each section of an average-speed enforcement as a start camera at its "from" node, a middle
// camera at each device between and an end camera at its "to" node, watching along the section; and each camera
// node no enforcement names, with its own limit and direction. Numbered from 1 in the order of their nodes.
//
//   AddSpeedCameras(extract, guidance);
namespace MapBuilder
{
void AddSpeedCameras(const GuidanceExtract& extract, RoadGuidance& guidance);
}  // namespace MapBuilder
