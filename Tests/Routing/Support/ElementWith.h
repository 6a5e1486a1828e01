#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <utility>
#include <vector>

namespace RoutingTest
{
// A level-0 element of the map iso with the attributes given as (number, value), the rest 0 and both directions
// open.
//
//   const CGraphElement motorway = ElementWith({{MapReader::ControlledAccess, 1}, {MapReader::RoadClass, 0}});
inline CGraphElement ElementWith(const std::vector<std::pair<int, int>>& attributes, const char* iso = "deu")
{
    CGraphElement element;
    element.m_nRoadOffset = 100;
    element.SetIso(Library::CIso(iso));
    element.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    element.m_attributes.SetAttribute2(0, 0);
    for (const auto& [attribute, value] : attributes)
        element.m_attributes.SetAttributeValue(attribute, value);
    return element;
}
}  // namespace RoutingTest
