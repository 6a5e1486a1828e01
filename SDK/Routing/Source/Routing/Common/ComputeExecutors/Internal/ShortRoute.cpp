/*
 * Builds the part for a route that stays on the start's road, so the start's and target's places
 * on that road are all the input needed. HandleEmptyMinPath first has both waypoints checked by
 * Placed, then picks the far place: the target's own on the same road, or a road end from EndOf.
 * InsertArtificialElement turns the two places into one element and appends it. Each refusal goes
 * through Fail and throws before anything is appended.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ShortRoute.h"

#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace RouteCompute::ShortRoute
{
namespace
{
[[noreturn]] void Fail(const char* text)
{
    MORVA_LOG(Error) << text;
    throw std::logic_error(text);
}

// The stretch of the request's road between two places on it, from the request's position when it starts there
// and to it when it ends there.
void InsertArtificialElement(const Routing::CComputeRequest& request, const PlaceOnRoad& from, const PlaceOnRoad& to,
                             Routing::CTrackWPPartInterface& part, MapReader::ISDKMapReader& names)
{
    const MapReader::IRoadExtended& road = *request.GetNAPRoad();
    std::vector<Library::LONGPOSITION> points = PointsBetween(*road.GetGeometry(), from, to);
    CGraphElement graph;
    graph.SetIso(road.GetIso());
    // The distance is taken without sign because the drive may run against the road's point order:
    // from 300 m to 120 m gives 180 m.
    graph.m_dLength = std::fabs(to.fromFirst - from.fromFirst);
    graph.m_nRoadOffset = road.GetOldId();
    graph.m_attributes = road.GetAttribute();
    // The end positions are read here because the points are moved into the element further down.
    graph.SetFromPosition(Library::LONGPOSITION_XYZ(points.front(), 0));
    graph.SetToPosition(Library::LONGPOSITION_XYZ(points.back(), 0));
    auto element = std::make_unique<Track::CWPPartElementCommon>(graph, names);
    element->SetGeometry(std::move(points));
    element->SetArtificial();
    part.AppendElement(std::move(element));
}

// Throws unless the waypoint is placed and has a NAP road; the callers dereference that road
// without another check.
PlaceOnRoad Placed(const Track::CWaypoint& waypoint)
{
    const RoadPlace& place = waypoint.Place();
    if (!place.IsPlaced() || !waypoint.GetCtrlPtProfile().GetNAPRoad())
        Fail("Short route calculation feature: geometry of element is incomplete!");
    return *place.along;
}

// The road's end at position, as a place on it.
PlaceOnRoad EndOf(const Track::CWaypoint& waypoint, const Library::LONGPOSITION_XYZ& position)
{
    // Needs a position equal to one of the road's two ends, since whatever isn't the first end is
    // taken as the last.
    const RoadPlace& place = waypoint.Place();
    const MapReader::RoadGeometry& points = *waypoint.GetCtrlPtProfile().GetNAPRoad()->GetGeometry();
    // The two distances of any place on the road add up to its length: 120 m from the first point
    // and 80 m to the last make 200 m.
    const double length = place.along->fromFirst + place.along->toLast;
    if (position == place.first)
        return {0, points.front(), 0.0, length};
    // The index names the last segment by its starting point: a road of 5 points has its last
    // segment at 3.
    return {points.size() - 2, points.back(), length, 0.0};
}
}  // namespace

void HandleEmptyMinPath(const std::shared_ptr<Track::CWaypoint>& start, const std::shared_ptr<Track::CWaypoint>& target,
                        Routing::CTrackWPPartInterface& part, MapReader::ISDKMapReader& names)
{
    const PlaceOnRoad from = Placed(*start);
    const PlaceOnRoad to = Placed(*target);
    const Routing::CComputeRequest& startRequest = start->GetCtrlPtProfile();
    // Distances of the two places can be subtracted only when both are measured along one road,
    // hence the comparison of ids.
    if (startRequest.GetNAPRoad()->GetId() == target->GetCtrlPtProfile().GetNAPRoad()->GetId())
    {
        InsertArtificialElement(target->GetCtrlPtProfile(), from, to, part, names);
        return;
    }
    // The target lies at the junction at an end of the start's road.
    const RoadPlace& targetPlace = target->Place();
    const RoadPlace& startPlace = start->Place();
    // This check also secures the precondition of EndOf below.
    if (!targetPlace.AtJunction() ||
        !(targetPlace.Junction() == startPlace.first || targetPlace.Junction() == startPlace.last))
        Fail("Faulty compute logic when calculation short route.");
    InsertArtificialElement(startRequest, from, EndOf(*start, targetPlace.Junction()), part, names);
}
}  // namespace RouteCompute::ShortRoute
