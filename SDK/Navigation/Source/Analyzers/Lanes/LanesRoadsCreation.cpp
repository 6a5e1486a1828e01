// Turning the parts into route roads, their leaving roads and the lane connectivity between route roads.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Navigation
{
namespace
{
// Precondition: m_fromIndex must be a valid index into m_roads and the entry there must not be
// null, since neither is checked before the dereference.
const CRoadLanesInfo& FromRoad(const CLanesAnalyzedPart& part)
{
    return *part.m_roads[static_cast<size_t>(part.m_fromIndex)];
}

// The road's lane-independent fields as a route road and a leaving road carry them.
CRoadData RoadOf(const CLanesAnalyzedPart& part, const CRoadLanesInfo& info, const LanesAnalyzerCompute::LaneMap& lanes,
                 bool rightSideDriving)
{
    const MapReader::IRoadExtended& road = *info.m_road;
    const MapReader::CRoadFerryAttribute& attributes = road.GetAttribute();
    CRoadData data;
    data.m_id = road.GetId();
    data.m_toId = part.m_toId;
    data.m_lod = road.GetLod();
    data.m_bRightSideDriving = rightSideDriving;
    // The map is ordered by lane number, so its two ends give the lowest and highest lane; lanes
    // {2, 4} give 2 and 4 although 3 is absent. An empty map would make both dereferences
    // undefined, so callers must pass at least one lane.
    data.m_nFirstLane = lanes.begin()->first;
    data.m_nLastLane = lanes.rbegin()->first;
    if (info.m_geometry)
        data.m_geometry = *info.m_geometry;
    data.m_bJunctionInternal = attributes.GetAttribute(MapReader::IntersectionInternal) != 0;
    data.m_bRampHighwayOrRoundabout = attributes.GetAttribute(MapReader::Ramp) != 0 ||
                                      attributes.GetAttribute(MapReader::ControlledAccess) != 0 ||
                                      attributes.GetAttribute(MapReader::RoundAbout) != 0;
    return data;
}

// The flag is sticky: one exit or entrance lane sets it for the whole road, and later lanes cannot
// clear it.
void AddLane(CRoadData& road, const CLaneInfo& lane)
{
    road.m_lanes.push_back(lane);
    road.m_bHasExitEntranceLane = road.m_bHasExitEntranceLane || lane.IsExitEntrance();
}
}  // namespace

// Works in two passes. The first turns each part into one route road and carries the lanes its
// connection reaches over to the next part; the second links neighbouring roads, which needs the
// lanes of both. The second pass pairs roads[k] with parts[k], so roads must be empty on entry. On
// a false return, the roads built so far stay in the vector.
bool LanesAnalyzerCompute::_CreateRoads(LanesVector& parts, std::vector<CRouteRoadData>& roads,
                                        ConnectedArrays& connectedArrays, ComplexJunctions& complexJunctions)
{
    // Holds the from road of every part, so that a branch ending on any road of the route is not
    // taken for a leaving road.
    std::unordered_set<MapReader::CObjectId> routeIds;
    for (const std::shared_ptr<CLanesAnalyzedPart>& part : parts)
        routeIds.insert(part->m_fromId);

    LaneMap lanes;
    for (size_t p = 0; p < parts.size(); ++p)
    {
        CLanesAnalyzedPart& part = *parts[p];
        std::unordered_map<MapReader::CObjectId, const CRoadLanesInfo*> byId;
        for (const std::shared_ptr<CRoadLanesInfo>& road : part.m_roads)
            byId.emplace(road->m_road->GetId(), road.get());
        const CRoadLanesInfo& from = FromRoad(part);
        // Lane numbers start at 1 while the directions are indexed from 0. True marks a lane
        // usable in the route direction and overwrites a false carried over from the previous
        // part.
        for (uint32_t lane = 1; lane <= from.m_conectivity.GetLanesCount(); ++lane)
        {
            const uint8_t direction = from.m_directions.GetDirection(lane - 1);
            if (direction == 0 || direction == m_routeDirection)
                lanes[static_cast<int32_t>(lane)] = true;
        }
        LaneMap toLanes;
        if (const auto connection = connectedArrays.find(CComplexObjectId(part.m_fromId, part.m_toId));
            connection != connectedArrays.end())
        {
            const CConectedArray& array = *connection->second;
            for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
            {
                // emplace leaves an existing entry alone, so a lane already marked true stays
                // true; only a lane known from the connection alone enters as false.
                lanes.emplace(static_cast<int32_t>(array.GetFromRoadIndex(pair)), false);
                toLanes[static_cast<int32_t>(array.GetToRoadIndex(pair))] = false;
            }
        }
        // This must come before any road is built, because the first and last lane are read from
        // the ends of the map.
        if (lanes.empty())
            return false;

        std::vector<CRoadData> leaving;
        // The last part has no junction after it on the route, so it gets no leaving roads.
        if (p + 1 < parts.size())
        {
            CLanesConectivity conectivity = from.m_conectivity;
            for (uint32_t c = 0; c < conectivity.GetConectivityCount(); ++c)
            {
                const CConectedArray& array = conectivity.GetConnectivity(c);
                const MapReader::CObjectId& last = array.GetIdAt(array.GetOffsetsCount() - 1);
                // The last id of a connection is the road it ends on. The one ending on the part's
                // own next road is the route itself, not a branch.
                if (last == part.m_toId || last.IsEmpty())
                    continue;
                LaneMap reached;
                for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
                {
                    // Only branches that start from a lane collected for this part count; a
                    // connection from other lanes leaves reached empty and is dropped below.
                    if (lanes.count(static_cast<int32_t>(array.GetFromRoadIndex(pair))) != 0)
                        reached[static_cast<int32_t>(array.GetToRoadIndex(pair))] = false;
                }
                const auto road = byId.find(last);
                if (!reached.empty() && routeIds.count(last) == 0 && road != byId.end())
                    _AddLeavingRoad(part, leaving, *road->second, reached);
            }
        }
        // The route road has to be appended before its leaving roads are moved in, as they are
        // attached to roads.back().
        _AddRouteRoad(part, lanes, roads, complexJunctions);
        for (CRoadData& road : leaving)
            roads.back().m_leavingRoads.push_back(std::move(road));
        // The next part starts from the lanes this connection leads to, even where its own
        // direction test would not have picked them.
        lanes = std::move(toLanes);
    }

    // Writing the bound as k + 1 < size avoids the unsigned wrap that size - 1 would give for an
    // empty vector.
    for (size_t k = 0; k + 1 < roads.size() && k + 1 < parts.size(); ++k)
    {
        CRouteRoadData& road = roads[k];
        CRouteRoadData& next = roads[k + 1];
        // Rows are this road's route lanes and columns the next road's. The matrix must be sized
        // before the pairs are applied, because the range checks there rely on its dimensions.
        road.m_lanesConnectivity.assign(road.m_routeLanes.size(), std::vector<bool>(next.m_routeLanes.size(), false));
        const auto connection = connectedArrays.find(CComplexObjectId(road.m_id, next.m_id));
        LaneFlags split;
        LaneFlags merge;
        _SetConnectivityBetweenLanes(road, next,
                                     connection != connectedArrays.end() ? &*connection->second : nullptr, split,
                                     merge);
        const CLanesAnalyzedPart::EJunctionType type = parts[k]->m_eJunctionType;
        // At a junction of type BothSides the pairs from the map stand as they are, with neither
        // forming flags nor divider-based links added.
        if (type != CLanesAnalyzedPart::BothSides)
        {
            _SetFormingFlag(road, next, split, merge, type);
            if (type == CLanesAnalyzedPart::NoOtherRoad)
                _AddConnectivityBasedOnLaneDividers(FromRoad(*parts[k]), road);
        }
    }
    return true;
}

void LanesAnalyzerCompute::_AddRouteRoad(const CLanesAnalyzedPart& part, const LaneMap& lanes,
                                         std::vector<CRouteRoadData>& roads,
                                         const ComplexJunctions& complexJunctions) const
{
    const CRoadLanesInfo& from = FromRoad(part);
    CRouteRoadData road;
    static_cast<CRoadData&>(road) = RoadOf(part, from, lanes, RightSideDriving(*from.m_road));
    road.m_dRouteStartDistance = part.m_dDistance;
    road.m_nLengthWeight = CRoadData::LengthWeightOf(road.m_geometry);
    const auto complex = complexJunctions.find(CComplexObjectId(part.m_fromId, part.m_toId));
    road.m_bComplexJunction = complex != complexJunctions.end() && complex->second;
    road.m_bMappedArrows = from.m_bMappedArrows;
    // Lane numbers absent from the map are skipped, so m_routeLanes and m_lanes stay parallel and
    // hold the collected lanes only.
    for (int32_t lane = lanes.begin()->first; lane <= lanes.rbegin()->first; ++lane)
    {
        const auto entry = lanes.find(lane);
        if (entry == lanes.end())
            continue;
        road.m_routeLanes.push_back(entry->second);
        AddLane(road, from.m_conectivity.GetLane(static_cast<uint32_t>(lane - 1)));
    }
    roads.push_back(std::move(road));
}

void LanesAnalyzerCompute::_AddLeavingRoad(const CLanesAnalyzedPart& part, std::vector<CRoadData>& leaving,
                                           const CRoadLanesInfo& road, const LaneMap& lanes) const
{
    CRoadData data = RoadOf(part, road, lanes, RightSideDriving(*road.m_road));
    // Unlike a route road, a leaving road takes every lane from first to last: reached lanes {1,
    // 3} give lanes 1, 2 and 3.
    for (int64_t lane = data.m_nFirstLane; lane <= data.m_nLastLane; ++lane)
        AddLane(data, road.m_conectivity.GetLane(static_cast<uint32_t>(lane - 1)));
    leaving.push_back(std::move(data));
}

// Marks each connected lane pair in the matrix and records in split and merge which lanes occur in
// more than one pair. Without connections the matrix and both flag maps stay as they were.
void LanesAnalyzerCompute::_SetConnectivityBetweenLanes(CRouteRoadData& road, const CRouteRoadData& next,
                                                        const CConectedArray* connections, LaneFlags& split,
                                                        LaneFlags& merge)
{
    if (!connections)
        return;
    for (uint32_t pair = 0; pair < connections->GetCLanesCount(); ++pair)
    {
        // Lane numbers become offsets from the road's first lane: with m_nFirstLane 2, lane 3
        // gives 1. The signed 64-bit type lets a lane below the first one show up as negative and
        // be skipped instead of wrapping.
        const int64_t from = static_cast<int64_t>(connections->GetFromRoadIndex(pair)) - road.m_nFirstLane;
        const int64_t to = static_cast<int64_t>(connections->GetToRoadIndex(pair)) - next.m_nFirstLane;
        if (from < 0 || from >= static_cast<int64_t>(road.m_lanesConnectivity.size()))
            continue;
        std::vector<bool>& row = road.m_lanesConnectivity[static_cast<size_t>(from)];
        if (to < 0 || to >= static_cast<int64_t>(row.size()))
            continue;
        row[static_cast<size_t>(to)] = true;
        const int fromLane = static_cast<int>(from);
        const int toLane = static_cast<int>(to);
        // The count is taken before operator[] inserts the key, so the first pair of a lane stores
        // false and a further one true. Pairs 1-1 and 1-2, with both first lanes 1, leave split[0]
        // true and merge[0] and merge[1] false.
        split[fromLane] = split.count(fromLane) != 0;
        merge[toLane] = merge.count(toLane) != 0;
    }
}

// Spreads connectivity between lanes by walking outwards from each index i in both directions
// until a divider type stops the walk.
void LanesAnalyzerCompute::_AddConnectivityBasedOnLaneDividers(const CRoadLanesInfo& fromRoad, CRouteRoadData& road)
{
    const size_t n = road.m_routeLanes.size();
    for (size_t i = 0; i < n; ++i)
    {
        for (size_t j = i + 1; j < n; ++j)
        {
            // The divider read at j - 1 is the one between j - 1 and j. With types 0, 5, 2 at
            // indexes 0 to 2, the walk from 0 covers 1 and 2 and stops before 3.
            const uint32_t divider = fromRoad.m_conectivity.GetLane(static_cast<uint32_t>(j - 1)).GetLineDividerType();
            if (divider != 0 && divider != 1 && divider != 5 && divider != 6)
                break;
            road.CopyConnectivityLanes(static_cast<uint32_t>(j), static_cast<uint32_t>(i));
        }
        // The walk down accepts type 4 where the walk up accepts 5, so those two types let
        // connectivity pass one way only. The post-decrement in the condition keeps the unsigned
        // index from wrapping; for i = 0 the body never runs.
        for (size_t k = i; k-- > 0;)
        {
            const uint32_t divider = fromRoad.m_conectivity.GetLane(static_cast<uint32_t>(k)).GetLineDividerType();
            if (divider != 0 && divider != 1 && divider != 4 && divider != 6)
                break;
            road.CopyConnectivityLanes(static_cast<uint32_t>(k), static_cast<uint32_t>(i));
        }
    }
}
}  // namespace Navigation
