#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/LaneInfo.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <units.h>

#include <cstdint>
#include <optional>
#include <vector>

// Lane guidance as the lanes analyzer publishes it: the route roads ahead with their lanes, which of them follow the
// route, the roads that leave the route at each junction and how the lanes of one route road lead into the next.
//
//   Navigation::CLanesInfo info(std::move(roads), vehicleDistance, /*active=*/true);
//   if (info != last) Publish(info);
namespace Navigation
{
// a + b, held at the largest value instead of wrapping: the sum of length weights.
uint64_t SaturatingWeightSum(uint64_t a, uint64_t b);

// One road of the result with the lanes it holds: a route road, or a road that leaves the route.
class CRoadData
{
public:
    CRoadData();
    // The length weight starts at 0.
    CRoadData(MapReader::CObjectId id, MapReader::CObjectId toId, bool rightSideDriving, int32_t firstLane,
              int32_t lastLane, int32_t connectedLanesOffset, units::length::meter_t routeStartDistance,
              bool hasExitEntranceLane, bool junctionInternal, bool rampHighwayOrRoundabout,
              std::optional<MapReader::Lod> lod, std::vector<CLaneInfo> lanes,
              std::vector<Library::LONGPOSITION> geometry);

    // 1 plus the squared steps of the geometry in squared map units (1e-5 degree), summed in 64 bits and held at the
    // largest value instead of wrapping, so that a long road always weighs more than a short one.
    static int64_t LengthWeightOf(const std::vector<Library::LONGPOSITION>& geometry);

    // Everything but the lanes and the geometry, which the length weight stands for.
    bool operator==(const CRoadData& other) const;
    bool operator!=(const CRoadData& other) const { return !(*this == other); }

    MapReader::CObjectId m_id;
    MapReader::CObjectId m_toId;  // the road the route leaves this road's junction by
    bool m_bRightSideDriving = false;
    int64_t m_nFirstLane = 0;  // 1-based numbers, in the road's own lane list, of the first and last lane held
    int64_t m_nLastLane = 0;
    int32_t m_nConnectedLanesOffset = 0;  // lane alignment with the previous route road
    units::length::meter_t m_dRouteStartDistance{0.0};
    int64_t m_nLengthWeight = 0;
    bool m_bHasExitEntranceLane = false;
    bool m_bJunctionInternal = false;
    bool m_bRampHighwayOrRoundabout = false;
    std::optional<MapReader::Lod> m_lod;  // none for a road without a level
    std::vector<CLaneInfo> m_lanes;
    std::vector<Library::LONGPOSITION> m_geometry;  // in the direction the route drives it
};

// A road on the route, with what only a route road has.
class CRouteRoadData : public CRoadData
{
public:
    CRouteRoadData() = default;
    CRouteRoadData(CRoadData road, std::vector<bool> routeLanes, std::vector<CRoadData> leavingRoads,
                   std::vector<std::vector<bool>> lanesConnectivity, bool complexJunction);

    // Row to takes the connections of row from as well; nothing when row to is empty.
    void CopyConnectivityLanes(uint32_t from, uint32_t to);

    // The route lanes, the leaving roads, the connectivity, the complex flag and the mapped arrows; not the road
    // itself.
    bool operator==(const CRouteRoadData& other) const;
    bool operator!=(const CRouteRoadData& other) const { return !(*this == other); }

    std::vector<bool> m_routeLanes;  // per lane: it runs in the route's direction
    std::vector<CRoadData> m_leavingRoads;
    std::vector<std::vector<bool>> m_lanesConnectivity;  // [lane of this road][lane of the next route road]
    bool m_bComplexJunction = false;
    // Its lanes' arrows are the map's for this road itself, not those of a road before it or none: only then do
    // they tell which lanes lead where the route goes at the road's end.
    bool m_bMappedArrows = false;
};

// The published result; the empty one means no lane guidance.
class CLanesInfo
{
public:
    CLanesInfo() = default;
    CLanesInfo(std::vector<CRouteRoadData> roads, units::length::meter_t distance, bool active);

    // The roads pairwise, the distance by unit equality, the active flag.
    bool operator==(const CLanesInfo& other) const;
    bool operator!=(const CLanesInfo& other) const { return !(*this == other); }

    std::vector<CRouteRoadData> m_roads;  // in driving order
    units::length::meter_t m_dDistance{0.0};  // the vehicle's trajectory distance when computed
    bool m_bActive = false;
};
}  // namespace Navigation
