/*
 * Fills and compares the lane guidance result, from single roads up to the whole list. CLanesInfo
 * compares its roads through CRouteRoadData, which in turn compares its leaving roads through
 * CRoadData. Geometry enters a comparison just as the length weight, a number that LengthWeightOf
 * computes and the caller has to store in the road.
 */
#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Navigation
{
namespace
{
// |a - b| of two 32-bit coordinates, squared: below 2^64.
uint64_t SquaredStep(int32_t a, int32_t b)
{
    // Widened before subtracting, since the step can reach 4294967295, which does not fit in 32
    // signed bits; its square still fits in 64 unsigned bits.
    const auto step = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(a) - b));
    return step * step;
}
}  // namespace

uint64_t SaturatingWeightSum(uint64_t a, uint64_t b)
{
    // Tested by subtraction because max - b cannot wrap, while a + b could before it was checked.
    return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

CRoadData::CRoadData()
    : m_id(MapReader::CreateEmptyId(MapReader::EIdType::Road)), m_toId(MapReader::CreateEmptyId(MapReader::EIdType::Road))
{
}

// m_nLengthWeight is not derived from the geometry here. Until it is assigned, two roads that
// differ just in their points compare equal.
CRoadData::CRoadData(MapReader::CObjectId id, MapReader::CObjectId toId, bool rightSideDriving, int32_t firstLane,
                     int32_t lastLane, int32_t connectedLanesOffset, units::length::meter_t routeStartDistance,
                     bool hasExitEntranceLane, bool junctionInternal, bool rampHighwayOrRoundabout,
                     std::optional<MapReader::Lod> lod, std::vector<CLaneInfo> lanes,
                     std::vector<Library::LONGPOSITION> geometry)
    : m_id(std::move(id)), m_toId(std::move(toId)), m_bRightSideDriving(rightSideDriving), m_nFirstLane(firstLane),
      m_nLastLane(lastLane), m_nConnectedLanesOffset(connectedLanesOffset), m_dRouteStartDistance(routeStartDistance),
      m_bHasExitEntranceLane(hasExitEntranceLane), m_bJunctionInternal(junctionInternal),
      m_bRampHighwayOrRoundabout(rampHighwayOrRoundabout), m_lod(lod), m_lanes(std::move(lanes)),
      m_geometry(std::move(geometry))
{
}

int64_t CRoadData::LengthWeightOf(const std::vector<Library::LONGPOSITION>& geometry)
{
    // Starting at 1 keeps an empty or single-point geometry apart from the 0 of a weight not yet
    // set. The points (0, 0), (3, 4), (3, 10) give 1 + 25 + 36 = 62.
    uint64_t weight = 1;
    for (size_t point = 1; point < geometry.size(); ++point)
    {
        const Library::LONGPOSITION& a = geometry[point - 1];
        const Library::LONGPOSITION& b = geometry[point];
        // The inner sum needs the limit too: two squared steps can together exceed 64 bits.
        weight = SaturatingWeightSum(weight, SaturatingWeightSum(SquaredStep(a.lX, b.lX), SquaredStep(a.lY, b.lY)));
    }
    // The sum is unsigned but the result signed, so it is cut to the signed maximum; a larger
    // value would otherwise turn negative in the cast.
    const auto largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return static_cast<int64_t>(weight < largest ? weight : largest);
}

bool CRoadData::operator==(const CRoadData& other) const
{
    return m_id == other.m_id && m_toId == other.m_toId && m_bRightSideDriving == other.m_bRightSideDriving &&
           m_nFirstLane == other.m_nFirstLane && m_nLastLane == other.m_nLastLane &&
           m_nConnectedLanesOffset == other.m_nConnectedLanesOffset &&
           UnitsEqual(m_dRouteStartDistance.value(), other.m_dRouteStartDistance.value()) &&
           m_bHasExitEntranceLane == other.m_bHasExitEntranceLane && m_bJunctionInternal == other.m_bJunctionInternal &&
           m_bRampHighwayOrRoundabout == other.m_bRampHighwayOrRoundabout && m_lod == other.m_lod &&
           m_nLengthWeight == other.m_nLengthWeight;
}

// The road part is moved into the base. m_bMappedArrows is no parameter and stays false until the
// caller sets it.
CRouteRoadData::CRouteRoadData(CRoadData road, std::vector<bool> routeLanes, std::vector<CRoadData> leavingRoads,
                               std::vector<std::vector<bool>> lanesConnectivity, bool complexJunction)
    : CRoadData(std::move(road)), m_routeLanes(std::move(routeLanes)), m_leavingRoads(std::move(leavingRoads)),
      m_lanesConnectivity(std::move(lanesConnectivity)), m_bComplexJunction(complexJunction)
{
}

void CRouteRoadData::CopyConnectivityLanes(uint32_t from, uint32_t to)
{
    // A row number past the end is ignored, so callers may pass a lane the matrix has no row for.
    if (from >= m_lanesConnectivity.size() || to >= m_lanesConnectivity.size())
        return;
    std::vector<bool>& row = m_lanesConnectivity[to];
    const std::vector<bool>& source = m_lanesConnectivity[from];
    // Merges by OR, so connections row to already has are kept. The shorter row sets the bound:
    // {1, 0} merged with {0, 1, 1} becomes {1, 1}, and the third entry is dropped.
    for (size_t lane = 0; lane < row.size() && lane < source.size(); ++lane)
        row[lane] = row[lane] || source[lane];
}

bool CRouteRoadData::operator==(const CRouteRoadData& other) const
{
    return m_routeLanes == other.m_routeLanes && m_leavingRoads == other.m_leavingRoads &&
           m_lanesConnectivity == other.m_lanesConnectivity && m_bComplexJunction == other.m_bComplexJunction &&
           m_bMappedArrows == other.m_bMappedArrows;
}

CLanesInfo::CLanesInfo(std::vector<CRouteRoadData> roads, units::length::meter_t distance, bool active)
    : m_roads(std::move(roads)), m_dDistance(distance), m_bActive(active)
{
}

bool CLanesInfo::operator==(const CLanesInfo& other) const
{
    // Lists of different length are unequal, and the order of the roads counts.
    return m_roads == other.m_roads && UnitsEqual(m_dDistance.value(), other.m_dDistance.value()) &&
           m_bActive == other.m_bActive;
}
}  // namespace Navigation
