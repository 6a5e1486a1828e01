/*
 * Builds and compares the records the lane computation works on. CRoadLanesInfo takes over a road
 * with its lane data and derives its geometry and arrow flag from them once, in the constructor.
 * CLanesAnalyzedPart holds such records through shared pointers, and CComplexObjectId orders its
 * pairs for sorted lookup.
 */
#include "Navigation/Source/Analyzers/Results/CLanesAnalyzedPart.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <utility>

namespace Navigation
{
// Members initialise in declaration order, so m_road is already set when m_geometry reads it; the
// parameter has been moved from by then.
CRoadLanesInfo::CRoadLanesInfo(std::shared_ptr<MapReader::IRoadExtended> road, CLanesDirections directions,
                               CLanesConectivity conectivity)
    : m_road(std::move(road)), m_directions(std::move(directions)), m_conectivity(std::move(conectivity)),
      m_geometry(m_road ? m_road->GetGeometry() : nullptr)
{
    // Stops at the first lane with a non-zero category; a road without lanes keeps false.
    for (uint32_t lane = 0; lane < m_conectivity.GetLanesCount() && !m_bMappedArrows; ++lane)
        m_bMappedArrows = m_conectivity.GetLane(lane).GetLaneDirectionCategory() != 0;
}

bool CRoadLanesInfo::operator==(const CRoadLanesInfo& other) const
{
    // With a road missing on either side the pointers are compared, so two missing roads match and
    // one missing road does not.
    const bool sameRoad = m_road && other.m_road ? m_road->GetId() == other.m_road->GetId() : m_road == other.m_road;
    return sameRoad && m_directions == other.m_directions && m_conectivity == other.m_conectivity &&
           m_bForward == other.m_bForward;
}

CLanesAnalyzedPart::CLanesAnalyzedPart()
    : m_fromId(MapReader::CreateEmptyId(MapReader::EIdType::Road)),
      m_toId(MapReader::CreateEmptyId(MapReader::EIdType::Road))
{
}

bool CLanesAnalyzedPart::operator==(const CLanesAnalyzedPart& other) const
{
    // m_roads compares pointers, so separately built records with equal contents differ.
    return m_roads == other.m_roads && m_fromId == other.m_fromId && m_toId == other.m_toId &&
           m_fromIndex == other.m_fromIndex && m_toIndex == other.m_toIndex &&
           UnitsEqual(m_dDistance.value(), other.m_dDistance.value()) && m_eJunctionType == other.m_eJunctionType;
}

CComplexObjectId::CComplexObjectId(MapReader::CObjectId first, MapReader::CObjectId second)
    : m_first(std::move(first)), m_second(std::move(second))
{
}

bool CComplexObjectId::operator==(const CComplexObjectId& other) const
{
    return m_first == other.m_first && m_second == other.m_second;
}

bool CComplexObjectId::operator<(const CComplexObjectId& other) const
{
    // The first id decides and the second breaks ties: (1, 5) sorts before (2, 3), which sorts
    // before (2, 4).
    if (m_first != other.m_first)
        return m_first < other.m_first;
    return m_second < other.m_second;
}
}  // namespace Navigation
