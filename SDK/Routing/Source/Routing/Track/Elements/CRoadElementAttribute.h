#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Routing
{
// One road at a junction, as the junction generation compares them.
class CRoadElementAttribute
{
public:
    CRoadElementAttribute();

    const Library::LONGPOSITION& GetFromPosition() const { return m_fromPosition; }
    const Library::LONGPOSITION& GetToPosition() const { return m_toPosition; }
    const MapReader::CObjectId& GetRoadId() const { return m_roadId; }
    double GetRoadLength() const { return m_dRoadLength; }

    // Both ends, the attributes, the road, a length and a country are there.
    bool IsValid() const;
    void Invalidate();

    Library::LONGPOSITION m_fromPosition;
    Library::LONGPOSITION m_toPosition;
    MapReader::CObjectId m_roadId;
    MapReader::CRoadFerryAttribute m_attributes;
    double m_dRoadLength = 0.0;  // metres
    Library::CIso m_iso;
};
}  // namespace Routing
