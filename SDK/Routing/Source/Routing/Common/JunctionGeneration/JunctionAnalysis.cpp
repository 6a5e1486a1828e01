/*
 * Turns one element index of a route part into a junction entry, in steps that each rely on the
 * one before. The end of the part, a waypoint and a plain node return early, and a country border
 * skips the classification. For the rest, the road ids are set first, then the node's roads are
 * listed, their shapes are read by those ids, and the route is sampled a fixed reach to both sides
 * for _SetTypeAndInfoOfJunction. The entry is input as well as output: an info of JIWaypoint on
 * arrival selects the waypoint path. It is filled as the steps go, so after a return of false it
 * can hold partial values.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionAnalysis.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionNodeRoads.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadDirection.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionTypeAndInfo.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <algorithm>

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;

constexpr double kDestinationBesideRoad = 5.0;  // map units, about 5.5 m north-south

// 0 none, 1 right, 2 left of the last piece of the part, seen in the direction of travel.
uint32_t DestinationSide(const Routing::CTrackWPPartInterface& part)
{
    // This index needs at least one element; _GetRouteJunctionInfo has already returned for an
    // empty part.
    const Routing::CWPPartElementInterface* last = part.GetPart(part.GetPartsCount() - 1);
    if (last == nullptr || !part.GetToWaypoint())
        return 0;
    // The view begins at the end of the element, so p0 is where the route stops and p1 the point
    // before it. The calls below pass p1 first to look in the direction of travel.
    const Routing::IGeometryView& view = last->Geometry().GetMatchingView(last->GetToXYPosition());
    if (view.Size() < 2)
        return 0;
    const Library::LONGPOSITION& p0 = view[0];
    const Library::LONGPOSITION& p1 = view[1];
    const Library::LONGPOSITION& destination = part.GetToRequest().GetReferencePosition();
    if (!destination.IsValid())
        return 0;
    const Library::Geometry::LineProjection projection = Library::Geometry::LineProject(p1, p0, destination.d());
    // Minus one in both fields means there is no projection to measure from, so no side is given.
    if (projection.t == -1.0 && projection.distance == -1.0)
        return 0;
    // A destination this close to the line has no side: at 4.9 units the result is 0, at exactly
    // 5.0 the side is judged.
    if (Library::Geometry::EuclideanDistance(projection.point, destination.d()) < kDestinationBesideRoad)
        return 0;
    const int side = Library::LONGPOSITION::GetSide(p1, p0, destination);
    return side > 0 ? 2 : side < 0 ? 1 : 0;
}

bool EndOfPart(Routing::CJunctionEntry& junction, const Routing::CTrackWPPartInterface& part,
               const Routing::CWPPartElementInterface& last)
{
    // No road follows the end, so the outgoing fields keep whatever the caller passed in.
    junction.type = Junction::JTEnd;
    junction.info = Junction::JIWaypoint;
    junction.position = last.GetToXYPosition();
    junction.fromAttributes = last.GetElementInfo().m_attributes;
    // The road the route ends on, so that the end is named after it.
    junction.fromRoadId = last.GetElementInfo().GetRoadId();
    junction.iso = last.GetMapIso();
    junction.fromMapIso = last.GetMapIso();
    junction.destinationSide = DestinationSide(part);
    return true;
}

bool CrossesCountryBorder(const MapReader::IMapManager& maps, const Routing::CWPPartElementInterface& before,
                          const Routing::CWPPartElementInterface& at)
{
    // Countries are compared rather than maps, so passing between two maps of one country is not a
    // border.
    return maps.GetRegionCountryIso(before.GetMapIso()) != maps.GetRegionCountryIso(at.GetMapIso());
}

bool TurnsBackOnItsRoad(const Routing::CWPPartElementInterface& incoming,
                        const Routing::CWPPartElementInterface& outgoing)
{
    const CGraphElement& in = incoming.GetElementInfo();
    const CGraphElement& out = outgoing.GetElementInfo();
    // Only the end points count, not road ids or shapes: in from A to B and out from B to A is a
    // turn back. The match is exact, without tolerance.
    return out.GetFromPosition() == in.GetToPosition() && out.GetToPosition() == in.GetFromPosition();
}

Routing::CRoadElementAttribute EntryOfIncoming(const Routing::CJunctionEntry& junction,
                                               const Routing::CWPPartElementInterface& incoming)
{
    // Stands in for the incoming road when the node's list lacks it. It runs in the direction of
    // travel, from the start to the end of the incoming element.
    Routing::CRoadElementAttribute road;
    road.m_roadId = junction.fromRoadId;
    road.m_fromPosition = incoming.GetFromXYPosition();
    road.m_toPosition = incoming.GetToXYPosition();
    road.m_iso = incoming.GetMapIso();
    road.m_dRoadLength = incoming.GetElementInfo().GetLength();
    road.m_attributes = incoming.GetElementInfo().m_attributes;
    return road;
}

// The route's points in travel order from the junction on (forward) or back from it, over its elements from the
// one at index, as far as the direction reach.
std::vector<Library::LONGPOSITION> RouteFrom(const Routing::CTrackWPPartInterface& part, int64_t index, bool forward,
                                             const Library::LONGPOSITION& junction)
{
    std::vector<Library::LONGPOSITION> points{junction};
    double metres = 0.0;
    // From index 5, forward visits 5, 6, 7 and backward 5, 4, 3. An index of -1 yields just the
    // junction point, and the sign is tested before the cast to size_t. Elements are added whole,
    // so the points can run past the reach.
    for (int64_t i = index; i >= 0 && size_t(i) < part.GetPartsCount() && metres < kRoadDirectionReach;
         i += forward ? 1 : -1)
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(size_t(i));
        if (element == nullptr)
            break;
        // Each view is asked for from the end nearer the junction, so that the points keep leading
        // away from it in both directions.
        const Routing::IGeometryView& view = element->Geometry().GetMatchingView(
            forward ? element->GetFromXYPosition() : element->GetToXYPosition());
        // Point 0 repeats the last point already held, so the copy starts at 1.
        for (size_t p = 1; p < view.Size(); ++p)
        {
            metres += Library::Geometry::HaversineDistance(points.back(), view[p]);
            points.push_back(view[p]);
        }
        // An element without a usable shape ends the walk; going on would bridge its gap with a
        // straight line.
        if (view.Size() < 2)
            break;
    }
    return points;
}

RouteReach ReachAt(const Routing::CTrackWPPartInterface& part, int index, const Library::LONGPOSITION& junction)
{
    // For index 5 the incoming side is walked over 4, 3, 2 and the outgoing side over 5, 6, 7,
    // both away from the junction.
    return {PointAlong(RouteFrom(part, index - 1, /*forward=*/false, junction), kRoadDirectionReach),
            PointAlong(RouteFrom(part, index, /*forward=*/true, junction), kRoadDirectionReach)};
}

void ReadRoadShapes(MapReaderServiceProvider& provider, Routing::CJunctionEntry& junction)
{
    // The shapes run parallel to the roads: roadShapes[i] belongs to roads[i].
    junction.roadShapes.resize(junction.roads.size());
    for (size_t i = 0; i < junction.roads.size(); ++i)
    {
        const Routing::CRoadElementAttribute& road = junction.roads[i];
        junction.roadShapes[i] = ShapeOfRoad(provider, road.GetRoadId());
        // Two separate tests, since one road can be both incoming and outgoing when the route
        // turns back.
        if (road.GetRoadId() == junction.fromRoadId)
            junction.fromAttributes = road.m_attributes;
        if (road.GetRoadId() == junction.toRoadId)
            junction.toAttributes = road.m_attributes;
    }
}
}  // namespace

bool _GetRouteJunctionInfo(MapReaderServiceProvider& provider, int index, int /*unused*/,
                           Routing::CJunctionEntry& junction, Routing::CTrackWPPartInterface& part,
                           Routing::CJunctionEntry& previous, bool previousNotRoundabout,
                           const Routing::CRouteComputeSettings& settings)
{
    const auto count = static_cast<int64_t>(part.GetPartsCount());
    if (count < 1 || index > count)
        return false;
    // With six elements, index 6 is the end of the part and is clamped to element 5. A negative
    // index stays negative and leads to the null return below.
    const int64_t k = std::min<int64_t>(index, count - 1);
    const Routing::CWPPartElementInterface* at = k < 0 ? nullptr : part.GetPart(size_t(k));
    if (at == nullptr)
        return false;
    if (index == count)
        return EndOfPart(junction, part, *at);

    // Has to be read before the border case below overwrites info.
    const bool atWaypoint = junction.info == Junction::JIWaypoint;
    const Routing::CWPPartElementInterface* before = k >= 1 ? part.GetPart(size_t(k - 1)) : nullptr;
    if (before != nullptr)
    {
        junction.position = at->GetFromXYPosition();
        if (CrossesCountryBorder(provider.Maps().manager, *before, *at))
        {
            junction.type = Junction::JTStateboundary;
            junction.info = Junction::JIUnassigned;
            junction.fromAttributes = before->GetElementInfo().m_attributes;
            junction.toAttributes = at->GetElementInfo().m_attributes;
            junction.iso = at->GetMapIso();
        }
    }
    // Cleared before the next returns, so that a reused entry doesn't keep the texts of an earlier
    // junction.
    junction.exitNumber = Root::CString();
    junction.fromElementText = Root::CString();
    // The first element has no incoming road, so there is no junction at index 0.
    if (index < 1)
        return false;
    const Routing::CWPPartElementInterface* outgoing = at;
    const Routing::CWPPartElementInterface* incoming = part.GetPart(size_t(index - 1));
    if (incoming == nullptr)
        return false;
    junction.exitNumber = incoming->m_strExitNumber;
    junction.fromElementText = incoming->m_strSecondText;
    junction.position = outgoing->GetFromXYPosition();
    junction.toRoadId = outgoing->GetElementInfo().GetRoadId();
    junction.fromRoadId = incoming->GetElementInfo().GetRoadId();
    // A straight line from the start of the incoming element to the junction, not the direction of
    // its last piece.
    junction.fromHeading = incoming->GetFromXYPosition().GetHeading(outgoing->GetFromXYPosition());
    junction.fromMapIso = incoming->GetMapIso();
    junction.toMapIso = outgoing->GetMapIso();
    if (!provider.Maps().manager.IsLoaded(outgoing->GetMapIso()))
        return false;
    junction.iso = outgoing->GetMapIso();
    junction.drivingSide = provider.GetDrivingSide(junction.iso);
    if (atWaypoint)
    {
        // Driving side 2 turns back to the left, any other value to the right. A waypoint that
        // goes on keeps the type it has so far.
        if (TurnsBackOnItsRoad(*incoming, *outgoing))
            junction.type = junction.drivingSide == 2 ? Junction::JTUTurnleft : Junction::JTUTurnright;
        return true;
    }

    // The type set further up is read back here, so nothing in between may change it for a border.
    const bool border = junction.type == Junction::JTStateboundary;
    const NodeReading node = ReadJunctionNode(provider, junction, part, index, *outgoing, settings);
    // A border is reported even when no node is found.
    if (node == NodeReading::NoNode && !border)
        return false;
    // Where the route leaves intersection-internal roads the intersection ends, however few roads meet there: the
    // junction is what the intersection is merged into.
    const bool leavesIntersection = RoadKinds::IsInternal(incoming->GetElementInfo().m_attributes) &&
                                    !RoadKinds::IsInternal(outgoing->GetElementInfo().m_attributes);
    if (node == NodeReading::Plain && !border && !leavesIntersection &&
        !RoadKinds::IsRoundabout(incoming->GetElementInfo().m_attributes))
    {
        junction.info = Junction::JINone;
        return true;
    }
    const bool incomingListed = std::any_of(junction.roads.begin(), junction.roads.end(),
                                            [&](const auto& road) { return road.GetRoadId() == junction.fromRoadId; });
    // Appended before the shapes are read, so that this road gets a shape too.
    if (!incomingListed)
        junction.roads.push_back(EntryOfIncoming(junction, *incoming));
    // Leaving here keeps JTStateboundary, which the classification could replace.
    if (border)
        return true;
    if (junction.roads.empty())
        return false;
    ReadRoadShapes(provider, junction);
    const RouteReach route = ReachAt(part, index, junction.position);
    if (!_SetTypeAndInfoOfJunction(junction, previous, previousNotRoundabout, &route))
        return false;
    // The ring is walked last because only the classification tells whether the route enters a
    // roundabout.
    if (junction.info == Junction::JIRoundaboutenter)
        WalkRoundabout(provider, junction, *outgoing);
    return true;
}
}  // namespace RouteCompute
