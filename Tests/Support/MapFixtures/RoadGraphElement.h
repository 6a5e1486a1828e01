#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <cstdint>

namespace MorvaTest
{
// The level-0 graph element of the first road of element 0 of the map's level 0, starting at from, with the newer
// attribute mask and, of its attributes, only the one given.
//
//   CGraphElement element = MorvaTest::Level0GraphElement(map, road->GetGeometry()->front(),
//                                                         MapReader::DirectionTrafficInTime, 1);
CGraphElement Level0GraphElement(const RoadMaps::RoadMap& map, const Library::LONGPOSITION& from,
                                 MapReader::ERoadAttribute attribute, uint32_t value);
}  // namespace MorvaTest
