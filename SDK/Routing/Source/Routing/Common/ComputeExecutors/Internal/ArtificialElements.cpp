#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ArtificialElements.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace RouteCompute::ArtificialElements
{
namespace
{
using Library::Geometry::HaversineDistance;

// The piece of the NAP road between the NAP and the road end where the searched elements continue.
struct NapRoadPiece
{
    std::vector<Library::LONGPOSITION> points;  // from the NAP's projection onto the road towards the join end
    double length = 0.0;                        // metres from the NAP's projection to the join end
    bool found = false;
};

Library::LONGPOSITION PointOnSegment(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, double t)
{
    return {a.lX + static_cast<int32_t>(std::lround((b.lX - a.lX) * t)),
            a.lY + static_cast<int32_t>(std::lround((b.lY - a.lY) * t))};
}

// Walks the road towards the end at joinXY; the segment with the least detour through the NAP is the one the NAP
// lies on, the earlier one on equal detours. The piece starts at the NAP's projection onto that segment: a route
// runs on its roads, also where the request lies off them.
NapRoadPiece WalkAlongNapRoad(const MapReader::RoadGeometry& road, const Library::LONGPOSITION& nap,
                              const Library::LONGPOSITION& joinXY)
{
    const size_t count = road.size();
    const bool backwards = road.front() == joinXY;
    const auto point = [&](size_t i) { return backwards ? road[count - 1 - i] : road[i]; };
    NapRoadPiece piece;
    double best = std::numeric_limits<double>::max();
    Library::LONGPOSITION previous = point(0);
    for (size_t i = 1; i < count; ++i)
    {
        const Library::LONGPOSITION current = point(i);
        const double segment = HaversineDistance(previous, current);
        const double detour = HaversineDistance(previous, nap) + HaversineDistance(current, nap) - segment;
        double share = 1.0;
        if (detour < best)
        {
            best = detour;
            const double t = std::clamp(Library::Geometry::LineProject(previous, current, nap.d()).t, 0.0, 1.0);
            share = 1.0 - t;
            piece.points.assign(1, PointOnSegment(previous, current, t));
            piece.found = true;
            piece.length = 0.0;
        }
        // A projection onto the segment's end is that point already.
        if (!(piece.points.back() == current))
            piece.points.push_back(current);
        piece.length += segment * share;
        previous = current;
    }
    // A NAP at the join end leaves nothing to drive.
    piece.found = piece.found && piece.points.size() > 1;
    return piece;
}

// The artificial element along the NAP road from the NAP towards the join end (reversed for an end element), with
// its road, length and country; null when the road has fewer than two points or the walk finds no segment.
// joinIsFirstPoint tells whether the join end is the road's first point.
std::unique_ptr<Track::CWPPartElementCommon> ElementOnNapRoad(const MapReader::IRoadExtended& road,
                                                              const Library::LONGPOSITION& nap,
                                                              const Library::LONGPOSITION& joinXY, bool reversed,
                                                              bool& joinIsFirstPoint)
{
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road.GetGeometry();
    if (!geometry || geometry->size() < 2)
    {
        return nullptr;
    }
    joinIsFirstPoint = geometry->front() == joinXY;
    NapRoadPiece piece = WalkAlongNapRoad(*geometry, nap, joinXY);
    if (!piece.found)
    {
        return nullptr;
    }
    if (reversed)
    {
        std::reverse(piece.points.begin(), piece.points.end());
    }
    auto element = std::make_unique<Track::CWPPartElementCommon>();
    element->SetGeometry(std::move(piece.points));
    element->SetArtificial();
    CGraphElement& graph = element->GetElementInfo();
    graph.m_nRoadOffset = road.GetOldId();
    graph.m_dLength = piece.length;
    graph.SetIso(road.GetIso());
    return element;
}

// Whether the waypoint lies at the junction where the searched elements join its road.
bool AtTheJoin(const Track::CWaypoint& waypoint, const Library::LONGPOSITION_XYZ& join)
{
    const RoadPlace& place = waypoint.Place();
    return place.AtJunction() && place.Junction().lX == join.lX && place.Junction().lY == join.lY;
}
}  // namespace

bool AddStartArtificialElement(const std::shared_ptr<Track::CWaypoint>& waypoint,
                               std::shared_ptr<Routing::CTrackWPPartInterface>& part)
{
    if (part->Empty())
    {
        return false;
    }
    const Routing::CComputeRequest& request = waypoint->GetCtrlPtProfile();
    const auto& napRoad = request.GetNAPRoad();
    if (!napRoad)
    {
        return true;
    }
    const Routing::CWPPartElementInterface* first = part->GetPart(0);
    if (!first)
    {
        MORVA_LOG(Trace) << "First WP part element is invalid!";
        return false;
    }
    const CGraphElement& firstGraph = first->GetElementInfo();
    const bool replaced = firstGraph.m_nRoadOffset == CGraphElement::kNoOffset || first->IsArtificial();
    const Library::LONGPOSITION_XYZ join = replaced ? firstGraph.GetToPosition() : firstGraph.GetFromPosition();
    const Library::LONGPOSITION joinXY = replaced ? first->GetToXYPosition() : first->GetFromXYPosition();
    MapReader::CRoadFerryAttribute attribute = firstGraph.m_attributes;
    uint32_t toPointOffset = CGraphElement::kNoOffset;
    if (replaced)
    {
        part->RemoveFirstElement();
        attribute = napRoad->GetAttribute();
    }
    else
    {
        toPointOffset = firstGraph.m_nFromPointOffset;
        if (napRoad->GetOldId() != firstGraph.m_nRoadOffset)
        {
            attribute = napRoad->GetAttribute();
        }
    }
    // A start at the junction the route leaves from is that junction: a piece of road from the request to it would
    // be read as a turn back onto the road the route then takes.
    if (AtTheJoin(*waypoint, join))
    {
        return true;
    }
    bool joinIsFirstPoint = false;
    std::unique_ptr<Track::CWPPartElementCommon> element =
        ElementOnNapRoad(*napRoad, request.GetNAPPosition(), joinXY, /*reversed=*/false, joinIsFirstPoint);
    if (!element)
    {
        return true;
    }
    CGraphElement& graph = element->GetElementInfo();
    graph.SetFromPosition(Library::LONGPOSITION_XYZ(element->Geometry().Raw().front(), 0));
    graph.SetToPosition(join);
    graph.m_attributes = attribute;
    graph.m_nToPointOffset = toPointOffset;
    part->PrependElement(std::move(element));
    return true;
}

bool AddEndArtificialElement(const std::shared_ptr<Track::CWaypoint>& waypoint,
                             std::shared_ptr<Routing::CTrackWPPartInterface>& part)
{
    const Routing::CComputeRequest& request = waypoint->GetCtrlPtProfile();
    const auto& napRoad = request.GetNAPRoad();
    if (part->Empty() || !napRoad)
    {
        return false;
    }
    const Routing::CWPPartElementInterface* last = part->GetPart(part->GetPartsCount() - 1);
    if (!last)
    {
        return false;
    }
    Library::LONGPOSITION_XYZ join = last->GetElementInfo().GetToPosition();
    Library::LONGPOSITION joinXY = last->GetToXYPosition();
    // The turn onto the target's road is driven whichever element covers the road.
    float entryDelaySeconds = 0.0f;
    if (last->GetElementInfo().m_nRoadOffset == napRoad->GetOldId())
    {
        join = last->GetElementInfo().GetFromPosition();
        joinXY = last->GetFromXYPosition();
        entryDelaySeconds = last->GetElementInfo().m_fEntryDelaySeconds;
        part->RemoveLastElement();
    }
    // A target at the junction where the route arrives is reached there.
    if (AtTheJoin(*waypoint, join))
    {
        return true;
    }
    bool joinIsFirstPoint = false;
    std::unique_ptr<Track::CWPPartElementCommon> element =
        ElementOnNapRoad(*napRoad, request.GetNAPPosition(), joinXY, /*reversed=*/true, joinIsFirstPoint);
    if (!element)
    {
        return true;
    }
    CGraphElement& graph = element->GetElementInfo();
    graph.SetFromPosition(join);
    graph.SetToPosition(Library::LONGPOSITION_XYZ(element->Geometry().Raw().back(), 0));
    graph.m_attributes = napRoad->GetAttribute();
    graph.m_nFromPointOffset = joinIsFirstPoint ? napRoad->GetFromPointOffset() : napRoad->GetToPointOffset();
    graph.m_fEntryDelaySeconds = entryDelaySeconds;
    part->AppendElement(std::move(element));
    return true;
}
}  // namespace RouteCompute::ArtificialElements
