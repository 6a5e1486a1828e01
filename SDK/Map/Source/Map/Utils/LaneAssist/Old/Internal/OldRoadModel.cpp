/*
 * Turns the route's road records into roads of a local frame and lines up neighbours, so that
 * lanes meet where one road hands over to the next. PrepareRoads projects the route roads, then
 * the roads leaving them, sorts the road ends into junction kinds and, if the settings ask, moves
 * and snaps the road starts in ConnectRoads. Route roads too short to draw drop out early, so
 * m_vInputIndices is the way back from a prepared road to its record.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldRoadModel.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <algorithm>
#include <cmath>

namespace Map::LaneAssistOld
{
namespace
{
bool IsPlainRoad(const Navigation::CRoadData& road)
{
    return !road.m_bHasExitEntranceLane && !road.m_bJunctionInternal && !road.m_bRampHighwayOrRoundabout;
}

// A simple junction: roads of one level, none of them an exit, a junction inside or a ramp.
EJunctionKind JunctionKind(const Navigation::CRouteRoadData& road, const Navigation::CRouteRoadData& next)
{
    if (road.m_bComplexJunction)
        return EJunctionKind::Complex;
    // The test for an empty list is needed because all_of is true for no elements, which would
    // make the junction Simple.
    if (road.m_leavingRoads.empty() || road.m_lod != next.m_lod || !IsPlainRoad(next))
        return EJunctionKind::None;
    const bool plainLeaving = std::all_of(road.m_leavingRoads.begin(), road.m_leavingRoads.end(),
                                          [&road](const Navigation::CRoadData& leaving)
                                          { return leaving.m_lod == road.m_lod && IsPlainRoad(leaving); });
    return plainLeaving ? EJunctionKind::Simple : EJunctionKind::None;
}

// How far, in lanes, a road's centre sits from where its lanes continue those of the road before it.
float LaneShift(const CRoad3D& before, const CRoad3D& road)
{
    // Before 3 lanes, road 2, offset 0: s = 0.5, and a move of 2.5 towards the −normal side puts
    // both edges there on one line. Offset 1 gives −0.5, the same move to the other side.
    return (static_cast<float>(before.m_nLaneCount) - static_cast<float>(road.m_nLaneCount)) * 0.5f -
           static_cast<float>(road.m_nLaneOffset);
}

void Shift(std::vector<Library::Point2>& points, const Library::Point2& by)
{
    for (Library::Point2& point : points)
        point += by;
}

// The first pass has to run before the others: it renews the start normals that leaving roads at a
// complex junction are shifted along, and it would overwrite a snapped normal.
void ConnectRoads(CPreparedRoads& prepared)
{
    std::vector<CRouteRoad3D>& route = prepared.m_vRouteRoads;
    for (size_t k = 1; k < route.size(); ++k)
    {
        const float s = LaneShift(route[k - 1], route[k]);
        // Only the first point of a route road moves. Its last point stays, so the comparison with
        // from.Last() below still sees the projected position.
        route[k].m_vPoints.front() += -route[k - 1].m_ptEndNormal * (s * kLaneWidth);
        route[k].m_ptStartNormal = SegmentNormal(route[k].First(), route[k].Second());
    }
    for (CLeavingRoad3D& leaving : prepared.m_vLeavingRoads)
    {
        const auto parent = static_cast<size_t>(leaving.m_nParent);
        const CRouteRoad3D& from = route[parent];
        const float s = LaneShift(from, leaving);
        // At a complex junction a road that does not start where the route road ends lines up with the next one.
        if (from.m_eJunction == EJunctionKind::Complex && !(leaving.First() == from.Last()))
        {
            // Index parent + 1 exists here: the last route road keeps the kind None, as
            // PrepareRoads sets kinds for pairs of roads only.
            Shift(leaving.m_vPoints, -route[parent + 1].m_ptStartNormal * (s * kLaneWidth));
            leaving.m_bShiftedByNext = true;
        }
        else
            Shift(leaving.m_vPoints, -from.m_ptEndNormal * (s * kLaneWidth));
    }
    for (size_t k = 1; k < route.size(); ++k)
    {
        const CRouteRoad3D& before = route[k - 1];
        if (before.m_eJunction == EJunctionKind::Complex)
            continue;
        const Library::Point2 end = before.m_ptEndNormal;
        // 0.86 is the cosine of about 31 degrees, so a bend of 20 degrees (0.94) shares the
        // cross-section of the road before, while one of 45 degrees (0.71) keeps its own.
        if (route[k].m_ptStartNormal.Dot(end) > kSnapCosine)
        {
            route[k].m_ptStartNormal = end;
            route[k].m_bStartSnapped = true;
        }
        for (const int32_t index : before.m_vLeavingRoads)
        {
            CLeavingRoad3D& leaving = prepared.m_vLeavingRoads[static_cast<size_t>(index)];
            if (leaving.m_ptStartNormal.Dot(end) > kSnapCosine)
            {
                leaving.m_ptStartNormal = end;
                leaving.m_bStartSnapped = true;
            }
        }
    }
}
}  // namespace

// The latitude comes in 1e-5 degrees: lY = 6000000 is 60 degrees and gives an x scale of 0.5. The
// floor keeps x from collapsing to 0 at the poles.
CPositionInfo::CPositionInfo(const Library::DOUBLEPOSITION& origin)
    : m_dOriginX(origin.lX), m_dOriginY(origin.lY),
      m_fLonScale(std::cos(static_cast<float>(origin.lY / 100000.0) * 3.141592f / 180.0f))
{
    // Written so that NaN gives the floor as well.
    if (!(m_fLonScale > 0.01f))
        m_fLonScale = 0.01f;
}

CRoad3D::CRoad3D()
    : m_idRoad(MapReader::CreateEmptyId(MapReader::EIdType::Road)),
      m_idNextRoad(MapReader::CreateEmptyId(MapReader::EIdType::Road))
{
}

Library::Point2 SegmentNormal(const Library::Point2& p, const Library::Point2& q)
{
    // The segment (0, 0) to (10, 0), heading east, gives (0, −1). That is north, as y points
    // south, so +normal is the left of the driving direction.
    return Unit(Library::Point2(q.y - p.y, p.x - q.x));
}

bool _GenerateRoad3D(const CPositionInfo& frame, const Navigation::CRoadData& road, CRoad3D& out)
{
    std::vector<Library::Point2> points;
    points.reserve(road.m_geometry.size());
    for (const Library::LONGPOSITION& position : road.m_geometry)
    {
        // The subtraction is done in double because a longitude such as 17,999,999 lies beyond the
        // range in which a float holds every integer.
        const Library::Point2 point(static_cast<float>(static_cast<double>(position.lX) - frame.m_dOriginX) *
                                        frame.m_fLonScale,
                                    static_cast<float>(frame.m_dOriginY - static_cast<double>(position.lY)));
        if (points.empty() || !(points.back() == point))
            points.push_back(point);
    }
    if (points.size() < 2)
        return false;
    out.m_idRoad = road.m_id;
    out.m_idNextRoad = road.m_toId;
    out.m_nLaneCount = std::max<uint32_t>(1, static_cast<uint32_t>(road.m_lanes.size()));
    out.m_nLaneOffset = road.m_nConnectedLanesOffset;
    out.m_vPoints = std::move(points);
    out.m_ptStartNormal = SegmentNormal(out.First(), out.Second());
    out.m_ptEndNormal = SegmentNormal(out.Prev(), out.Last());
    for (const CLaneInfo& lane : road.m_lanes)
    {
        const CLaneInfo::EFormingEndingLane state = lane.GetFormingEnding();
        CLane3D& made = out.m_vLanes.emplace_back();
        made.m_nDividerType = lane.GetLineDividerType();
        made.m_bHighlighted = lane.IsHighlighted();
        made.m_bForming = state == CLaneInfo::Forming || state == CLaneInfo::FormingAndEnding;
        made.m_bEnding = state == CLaneInfo::Ending || state == CLaneInfo::FormingAndEnding;
        out.m_nHighlightedLanes += made.m_bHighlighted ? 1 : 0;
    }
    // A road without lane data counts as one lane, so from here on m_vLanes.size() equals
    // m_nLaneCount and is not 0.
    if (out.m_vLanes.empty())
        out.m_vLanes.emplace_back();
    return true;
}

CPreparedRoads PrepareRoads(const LaneAssistGeneratorSettings& settings,
                            const std::vector<Navigation::CRouteRoadData>& roads)
{
    const CPositionInfo frame(settings.m_posOrigin);
    CPreparedRoads prepared;
    for (size_t i = 0; i < roads.size(); ++i)
    {
        CRouteRoad3D road;
        if (!_GenerateRoad3D(frame, roads[i], road))
            continue;
        prepared.m_vRouteRoads.push_back(std::move(road));
        prepared.m_vInputIndices.push_back(i);
    }
    std::vector<CRouteRoad3D>& route = prepared.m_vRouteRoads;
    for (size_t k = route.size(); k-- > 0;)
    {
        for (const Navigation::CRoadData& input : roads[prepared.m_vInputIndices[k]].m_leavingRoads)
        {
            CLeavingRoad3D leaving;
            if (!_GenerateRoad3D(frame, input, leaving))
                continue;
            leaving.m_nParent = static_cast<int32_t>(k);
            leaving.m_idParentRoad = route[k].m_idRoad;
            // Replaces the id that _GenerateRoad3D took from the road's own record: a leaving road
            // is filed under the road that follows its parent.
            leaving.m_idNextRoad = route[k].m_idNextRoad;
            leaving.m_idParentNextRoad = route[k].m_idNextRoad;
            // The list's size before the push is the slot this road is about to take. An index
            // outlasts the growth of the vector, which a pointer would not.
            route[k].m_vLeavingRoads.push_back(static_cast<int32_t>(prepared.m_vLeavingRoads.size()));
            prepared.m_vLeavingRoads.push_back(std::move(leaving));
        }
    }
    for (size_t k = 1; k < route.size(); ++k)
        route[k - 1].m_eJunction =
            JunctionKind(roads[prepared.m_vInputIndices[k - 1]], roads[prepared.m_vInputIndices[k]]);
    if (settings.m_bConnectRoads)
        ConnectRoads(prepared);
    return prepared;
}
}  // namespace Map::LaneAssistOld
