#pragma once

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

namespace MapReader
{
// A road open one way only, by its direction attributes: the search's turn prices, its turns back across a divided
// road and the instructions that tell them all ask it so.
//
//   if (MapReader::IsOneWay(element.m_attributes)) ...
inline bool IsOneWay(const CRoadFerryAttribute& attributes)
{
    return (attributes.GetAttribute(PosDirection) != 0) != (attributes.GetAttribute(NegDirection) != 0);
}
}  // namespace MapReader
