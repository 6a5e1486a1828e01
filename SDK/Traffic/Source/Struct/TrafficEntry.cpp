/*
 * Implements the parts of a traffic entry that need more than a field access: copying, the cached
 * length, the speed derived from it, and the drawing style taken from the roads. The length is
 * computed from the polyline at the first request, so code that changes the polyline afterwards
 * has to call GetLength(true).
 */
#include "Traffic/Source/Struct/TrafficEntry.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Traffic
{
CTrafficEntry::CTrafficEntry() : m_nTimeCreated(CLowTime::TimeGetTickApp()) {}

// Written out because the atomic valid flag cannot be copied implicitly. A new field must be added
// here too, or copies silently get its default. The road objects themselves are shared between the
// copies.
CTrafficEntry::CTrafficEntry(const CTrafficEntry& other)
    : m_dLength(other.m_dLength),
      m_nTimeCreated(other.m_nTimeCreated),
      m_nId(other.m_nId),
      m_nExtent(other.m_nExtent),
      m_dDelay(other.m_dDelay),
      m_nEventCode(other.m_nEventCode),
      m_nUpdateTime(other.m_nUpdateTime),
      m_bShow(other.m_bShow),
      m_bAutoAvoid(other.m_bAutoAvoid),
      m_strLocationText(other.m_strLocationText),
      m_strSecondText(other.m_strSecondText),
      m_iso(other.m_iso),
      m_bFlow(other.m_bFlow),
      m_eProvider(other.m_eProvider),
      m_vecInfoTypes(other.m_vecInfoTypes),
      m_lstRoads(other.m_lstRoads),
      m_lstOrientations(other.m_lstOrientations),
      m_vecPolyline(other.m_vecPolyline),
      m_rcBoundary(other.m_rcBoundary),
      m_nStartOffset(other.m_nStartOffset),
      m_nEndOffset(other.m_nEndOffset),
      m_bValid(other.IsValid()),
      m_style(other.m_style)
{
}

double CTrafficEntry::GetLength(bool recompute)
{
    // Computed lengths are at least 1, so a value near 0 means that nothing is cached yet.
    if (std::fabs(m_dLength) >= DBL_MIN && !recompute)
        return m_dLength;
    const double length = Library::Geometry::PolylineLen(m_vecPolyline.begin(), m_vecPolyline.end());
    m_dLength = length > 1.0 ? length : 1.0;
    return m_dLength;
}

double CTrafficEntry::GetAverageSpeed()
{
    const double delay = GetDelay();
    // Avoids a division by zero. 1200 m with 60 s of delay gives 20.
    if (delay < DBL_MIN)
        return 0;
    return GetLength(false) / delay;
}

void CTrafficEntry::SetRoadInfo(Roads&& roads, Orientations&& orientations)
{
    m_lstRoads = std::move(roads);
    m_lstOrientations = std::move(orientations);
    // Starts at the top of the range so that the minimum works; without roads it stays 9.
    m_style.m_nRoadClassDetail = 9;
    m_style.m_bCentre = true;
    for (const std::shared_ptr<MapReader::IRoadExtended>& road : m_lstRoads)
    {
        if (!road)
            continue;
        const MapReader::ERoadDirection direction = road->GetDirectionOfTraffic();
        // A single such road clears the flag for the whole entry.
        if (direction == MapReader::BothWays || direction == MapReader::Closed)
            m_style.m_bCentre = false;
        m_style.m_nRoadClassDetail =
            std::min(m_style.m_nRoadClassDetail, road->GetAttribute().GetAttribute(MapReader::RoadTypeCode));
    }
}
}  // namespace Traffic
