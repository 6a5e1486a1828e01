#pragma once

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace Position::MapMatching
{
// The road's direction of traffic without time-dependent rules (the direction at time 0), never waiting: the
// stored direction when that answer is not at hand or failed.
MapReader::ERoadDirection RoadDirectionNow(const MapReader::IRoadExtended& road);
}  // namespace Position::MapMatching
