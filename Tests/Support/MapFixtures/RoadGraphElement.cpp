/*
 * Makes a graph element from a road map's description and the caller's position, without decoding
 * a road; fields not set here keep their defaults.
 */
#include "Support/MapFixtures/RoadGraphElement.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"

namespace MorvaTest
{
CGraphElement Level0GraphElement(const RoadMaps::RoadMap& map, const Library::LONGPOSITION& from,
                                 MapReader::ERoadAttribute attribute, uint32_t value)
{
    CGraphElement element;
    element.SetMapIso(Library::CIso(map.code.c_str()));
    element.m_nRoadOffset = RoadMaps::Level0RoadOffset(map, 0, 0);
    element.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    // Zeroed before the one value is set, since zeroing afterwards would clear it.
    element.m_attributes.SetAttribute2(0, 0);
    element.m_attributes.SetAttributeValue(attribute, value);
    element.SetFromPosition({from, 0});
    return element;
}
}  // namespace MorvaTest
