#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/RoadOrientation.h"

#include <utility>
#include <vector>

namespace MapReader
{
// The roads of one TMC location as the map's traffic file lists them, each with the orientation in which the
// location covers it, with the location's points and their bounding rectangle. Empty (the invalid rectangle, no
// roads, no points) when the location was not read.
struct CTmcRoads
{
    using Roads = std::vector<std::pair<IRoadExtended::Ptr, ERoadOrientation>>;

    Library::LONGRECT m_rcBounds = Library::LONGRECT::Invalid;
    Roads m_vecRoads;
    std::vector<Library::LONGPOSITION> m_vecPoints;
};
}  // namespace MapReader
