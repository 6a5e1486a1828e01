#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <cstdint>
#include <memory>

namespace RouteCompute
{
// What the cost chain reads of a candidate's road, and nothing else: the reads go through here so that the road can
// come from another store than a whole element. Valid as long as the element it was made from; never kept.
//
//   const CandidateRoad road = context.Road();
//   if (road.Has(MapReader::Ferry))
//       cost += road.Length();
class CandidateRoad
{
public:
    CandidateRoad(const CGraphElement& element) : m_pElement(&element) {}

    uint32_t Attribute(MapReader::ERoadAttribute attribute) const
    {
        return m_pElement->m_attributes.GetAttribute(attribute);
    }
    bool Has(MapReader::ERoadAttribute attribute) const { return Attribute(attribute) != 0; }
    const MapReader::CRoadFerryAttribute& Attributes() const { return m_pElement->m_attributes; }

    double Length() const { return m_pElement->GetLength(); }  // metres
    uint32_t RoadOffset() const { return m_pElement->m_nRoadOffset; }
    uint32_t EndRoad() const { return m_pElement->GetEndRoad(); }
    MapReader::CObjectId RoadId() const { return m_pElement->GetRoadId(); }
    MapReader::CObjectId EndRoadId() const { return m_pElement->GetEndRoadId(); }
    uint8_t Level() const { return m_pElement->GetGraphLevel(); }
    const Library::CIso& Iso() const { return m_pElement->GetIso(); }
    const Library::LONGPOSITION_XYZ& From() const { return m_pElement->GetFromPosition(); }
    const Library::LONGPOSITION_XYZ& To() const { return m_pElement->GetToPosition(); }
    uint32_t ToPointOffset() const { return m_pElement->GetToPointOffset(); }
    // The search's own stretches from the start's place and into the target's.
    bool IsArtifStart() const { return m_pElement->IsArtifStart(); }
    bool IsArtifEnd() const { return m_pElement->IsArtifEnd(); }
    uint32_t NameOffset() const { return m_pElement->m_nNameOffset; }
    uint32_t LogisticOffset() const { return m_pElement->m_nLogisticOffset; }
    uint8_t AverageSpeed() const { return m_pElement->m_nAverageSpeed; }  // whole units of the map's speed values

    // As CGraphElement::GetSpeedAtTime: blocks while a level-0 road is read.
    CGraphElement::SpeedAtTime SpeedAtTime(const std::shared_ptr<MapReader::IMapServices>& maps, uint32_t time,
                                           double offsetMinutes, bool useSpeedProfiles) const
    {
        return m_pElement->GetSpeedAtTime(maps, time, offsetMinutes, useSpeedProfiles);
    }

    // For the callers that take a whole element (avoids, truck rules, the front's entries, the route's path); the one
    // way to it.
    const CGraphElement& Element() const { return *m_pElement; }

private:
    const CGraphElement* m_pElement;
};
}  // namespace RouteCompute
