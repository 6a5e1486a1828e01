/*
 * Turns a compute request into the road ends an offline search may start from and those it may
 * arrive at. Snap stores the request and clears both lists, then places the request on its road,
 * then fills sources and targets; the target step reads the stored request and the place, so it
 * has to come last. For a car a one-way direction decides first, then the heading for sources or
 * the side of the road for targets, with the open ends or both ends as the fallback.
 * CExactWaypoint's reach test later reads the place, the targets and the side flag set here.
 */
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Routing/Source/Routing/Common/MapAccess/ClosedRoadDirection.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cmath>

namespace RouteCompute::Track
{
namespace
{
// Slack on the detour over p, not a distance from the road: beside the middle of a 1000 m road a
// point passes up to about 331 m away, since two legs of 600 m make 1200 m.
constexpr double kCloseEnoughMetres = 200.0;
// A destination nearer a road's line than this lies on the road, on neither side of it.
constexpr double kOnTheRoadMetres = 3.0;

// Metres from p to the line through a and b, on a plane tangent at a.
double MetresOffTheLine(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& p)
{
    // Coordinates are in 1/100000 degree, so one unit of latitude is about 1.11 m; a unit of
    // longitude shrinks with the cosine of the latitude.
    constexpr double kMetresPerUnit = 111195.0 / 100000.0;
    const double east = std::cos(a.lY / 100000.0 * M_PI / 180.0) * kMetresPerUnit;
    const double ex = (b.lX - a.lX) * east, ey = (b.lY - a.lY) * kMetresPerUnit;
    const double px = (p.lX - a.lX) * east, py = (p.lY - a.lY) * kMetresPerUnit;
    const double length = std::hypot(ex, ey);
    // The cross product is the area spanned by edge and point, so dividing by the edge's length
    // leaves the height over the line. Two equal points make no line, and the distance to a is
    // taken instead of dividing by zero.
    return length > 0.0 ? std::fabs(ex * py - ey * px) / length : std::hypot(px, py);
}

MapPosition FirstEnd(const MapReader::IRoadSimple& road)
{
    return {int32_t(road.GetFromPointOffset()), road.GetXYZFirstPosition(), road.GetOldId()};
}

MapPosition LastEnd(const MapReader::IRoadSimple& road)
{
    return {int32_t(road.GetToPointOffset()), road.GetXYZLastPosition(), road.GetOldId()};
}

Routing::ERouteVehicle VehicleOf(const Routing::CRouteComputeSettings& settings)
{
    return settings.m_routingSettings.m_eVehicle;
}

// The list's last record at the road's last end, then a record at its first end. Without offsets the last record
// keeps its junction offset; the first end always gets its own, so that no record names junction 0.
void CreateTargetFromBothDirections(std::vector<MapPosition>& list, const MapReader::IRoadSimple& road,
                                    bool withOffsets)
{
    // The list must already hold a record. This reference may dangle once push_back below grows
    // the vector, so the existing record is finished first.
    MapPosition& last = list.back();
    last.position = road.GetXYZLastPosition();
    last.road = road.GetOldId();
    if (withOffsets)
    {
        last.pointOffset = int32_t(road.GetToPointOffset());
    }
    list.push_back(FirstEnd(road));
}

// No road of the junction can be driven away from it.
bool RoadPointClosedForCars(MapReaderServiceProvider& provider, const MapReader::IRoadSimple& road, uint32_t offset)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = road.GetIso();
    start.m_nOffset = int32_t(offset);
    const std::shared_ptr<CAdjacentBuffer> junction = provider.GetAdjacentElements(start);
    if (!junction)
    {
        // A junction that cannot be read counts as open, so a failed read does not rule out an
        // end.
        return false;
    }
    for (unsigned char i = 0; i < junction->GetRoadsCount(); ++i)
    {
        bool away = false;
        bool towards = false;
        CGraphElement element;
        // One-way rules are respected here (ignoreOneWays is false), so a junction whose roads all
        // lead towards it counts as closed, as does one without roads.
        if (junction->GetGraphElement(i, away, towards, false, element) && away)
        {
            return false;
        }
    }
    return true;
}

// The end that is open for cars when only one is; both ends when both or neither are.
void GetAccessiblePointsForCar(MapReaderServiceProvider& provider, const MapReader::IRoadSimple& road,
                               std::vector<MapPosition>& list, bool withOffsets)
{
    const bool closedAtLast = RoadPointClosedForCars(provider, road, road.GetToPointOffset());
    const bool closedAtFirst = RoadPointClosedForCars(provider, road, road.GetFromPointOffset());
    if (closedAtLast == closedAtFirst)
    {
        CreateTargetFromBothDirections(list, road, withOffsets);
    }
    else
    {
        // Both callers pass a list with one blank record, so front is that record. It is replaced
        // whole, junction offset included, whatever withOffsets says.
        list.front() = closedAtLast ? FirstEnd(road) : LastEnd(road);
    }
}
}  // namespace

std::shared_ptr<CWaypoint> CWaypoint::Create(MapReaderServiceProvider& provider,
                                             const Routing::CComputeRequest& request,
                                             const Routing::CRouteComputeSettings& settings)
{
    if (request.GetWayPointType() != Routing::TravelVia)
    {
        return std::make_shared<CExactWaypoint>(provider, request, settings);
    }
    if (request.GetBoundingBox() == Library::LONGRECT::Invalid)
    {
        return nullptr;
    }
    return std::make_shared<CBoundaryWaypoint>(provider, request, settings);
}

// Ignores the request's type: a TravelVia request also gets an exact waypoint here, though IsExact
// still answers from the request.
std::shared_ptr<CWaypoint> CWaypoint::CreateExact(MapReaderServiceProvider& provider,
                                                  const Routing::CComputeRequest& request,
                                                  const Routing::CRouteComputeSettings& settings)
{
    return std::make_shared<CExactWaypoint>(provider, request, settings);
}

// The virtual Snap called here runs this class's own version, because the derived part does not
// exist yet during base construction; an override would not be reached.
CWaypoint::CWaypoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                     const Routing::CRouteComputeSettings& settings)
    : m_eService(settings.m_routingSettings.m_eService), m_ctrlPtProfile(request)
{
    // A waypoint that cannot be snapped still exists, with empty or partial lists.
    Snap(provider, request, settings);
}

bool CWaypoint::IsValid() const
{
    return m_eService != Routing::Offline || m_ctrlPtProfile.IsBoundToRoadNetwork();
}

bool CWaypoint::Snap(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                     const Routing::CRouteComputeSettings& settings)
{
    m_ctrlPtProfile = request;
    m_sourcePoints.clear();
    m_targetPoints.clear();
    m_place = RoadPlace();
    // For an online service this counts as success, with the place unset and both lists empty.
    if (settings.m_routingSettings.m_eService != Routing::Offline)
    {
        return true;
    }
    if (const auto& road = request.GetNAPRoad())
    {
        m_place = PlaceWaypoint(*road, request.GetNAPPosition());
    }
    // A nearest accessible point replaces the snapped road and position, and its heading is passed
    // as invalid, so the heading cannot pick a single end in that case.
    const bool nap = request.IsNAPSet();
    const bool sources =
        GenerateSourcePoints(provider, nap ? request.GetNAPRoad() : request.GetSnappedRoad(),
                             nap ? request.GetNAPPosition() : request.GetSnappedPosition(),
                             nap ? Library::Heading::Invalid : request.GetAngleOnSnappedRoad(), settings);
    // Run even when the sources failed, so that a waypoint can still serve as a destination; the
    // result is true only when both lists were made.
    const bool targets = GenerateTargetPoints(provider, settings);
    return sources && targets;
}

// The road must not be null, as it is dereferenced without a test. The position handed on is the
// road's own last point, which always passes CloseEnough, so on a road without a one-way direction
// a valid heading chooses the end. The place is renewed along with the sources.
bool CWaypoint::Snap(MapReaderServiceProvider& provider, const std::shared_ptr<MapReader::IRoadExtended>& road,
                     Library::Heading heading, const Routing::CRouteComputeSettings& settings)
{
    m_ctrlPtProfile.Snap(road, heading);
    m_sourcePoints.clear();
    if (m_eService != Routing::Offline)
    {
        return true;
    }
    m_place = PlaceWaypoint(*road, m_ctrlPtProfile.GetNAPPosition());
    GenerateSourcePoints(provider, road, road->GetGeometry()->back(), heading, settings);
    return true;
}

bool CWaypoint::GenerateSourcePoints(MapReaderServiceProvider& provider,
                                     const std::shared_ptr<MapReader::IRoadSimple>& road,
                                     const Library::LONGPOSITION& position, Library::Heading heading,
                                     const Routing::CRouteComputeSettings& settings)
{
    if (!road)
    {
        return false;
    }
    // A blank record that each branch below overwrites. The list is not cleared here; both Snap
    // methods do that beforehand.
    m_sourcePoints.emplace_back();
    const bool pedestrian = VehicleOf(settings) == Routing::Pedestrian;
    const MapReader::ERoadDirection direction = KeptDirection(*road);
    // A car leaves a one-way road at the end its traffic flows to. Pedestrians skip both one-way
    // tests.
    if (!pedestrian && direction == MapReader::AlongGeometry)
    {
        m_sourcePoints.back() = LastEnd(*road);
        return true;
    }
    if (!pedestrian && direction == MapReader::AgainstGeometry)
    {
        m_sourcePoints.back() = FirstEnd(*road);
        return true;
    }
    if (position.IsValid() && heading.IsValid())
    {
        const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
        const Library::LONGPOSITION a = points->front();
        const Library::LONGPOSITION b = points->back();
        if (CloseEnough(a, b, position))
        {
            // The road's direction is the straight bearing from its first to its last point. With
            // a bearing of 10 degrees and a heading of 80 the difference is 70, below 90, so the
            // search leaves at the last end; at 90 or more it leaves at the first.
            const float angle = std::fabs(heading - a.GetHeading(b));
            m_sourcePoints.back() = angle < 90.0f ? LastEnd(*road) : FirstEnd(*road);
            // An end without a positive junction offset is not accepted alone; control falls
            // through and both ends are offered.
            if (m_sourcePoints.back().pointOffset > 0)
            {
                return true;
            }
        }
    }
    else if (!pedestrian)
    {
        GetAccessiblePointsForCar(provider, *road, m_sourcePoints, true);
        return true;
    }
    // Reached by pedestrians without a usable heading, and by any vehicle whose position is far
    // from the road or whose chosen end had no offset.
    m_sourcePoints.back() = LastEnd(*road);
    m_sourcePoints.push_back(FirstEnd(*road));
    return true;
}

bool CWaypoint::GenerateTargetPoints(MapReaderServiceProvider& provider, const Routing::CRouteComputeSettings& settings)
{
    const std::shared_ptr<MapReader::IRoadExtended> road = m_ctrlPtProfile.GetNAPRoad();
    if (!road)
    {
        return false;
    }
    m_targetPoints.emplace_back();
    // Valid only until the list grows, so the branches that add a second record return straight
    // after the call.
    MapPosition& target = m_targetPoints.back();
    if (VehicleOf(settings) == Routing::Pedestrian)
    {
        CreateTargetFromBothDirections(m_targetPoints, *road, false);
        return true;
    }
    // An offset of 0 at the last end counts as none, and the first end's is taken.
    target.pointOffset = int32_t(road->GetToPointOffset() != 0 ? road->GetToPointOffset() : road->GetFromPointOffset());
    const MapReader::ERoadDirection direction = KeptDirection(*road);
    // Mirror image of the sources: a one-way road is entered at the end its traffic comes from.
    if (direction == MapReader::AlongGeometry)
    {
        target = FirstEnd(*road);
        return true;
    }
    if (direction == MapReader::AgainstGeometry)
    {
        target = LastEnd(*road);
        return true;
    }
    if (m_ctrlPtProfile.GetSnappedPosition() == Library::LONGPOSITION::Invalid ||
        !settings.m_routingSettings.m_bArriveInDrivingSide ||
        road->GetAttribute().GetAttribute(MapReader::RoadClass) > 2)
    {
        GetAccessiblePointsForCar(provider, *road, m_targetPoints, false);
        return true;
    }
    // The side of the road the destination lies on, from the segment it lies by; a road of the file without a
    // segment has no side, and neither has a destination on the road itself (within its rounding and width of its
    // line), which the car would otherwise drive past to come back to it on the side that the rounding chose.
    const MapReader::RoadGeometry& points = *road->GetGeometry();
    int64_t cross = 0;
    if (points.size() >= 2 && m_place.IsPlaced())
    {
        // Clamped so that k + 1 is still a point: with 5 points k is at most 3. The size test
        // above keeps the unsigned subtraction from wrapping.
        const uint64_t k = std::min<uint64_t>(m_place.along->segment, points.size() - 2);
        const Library::LONGPOSITION edge = points[k + 1] - points[k];
        const Library::LONGPOSITION reference = m_ctrlPtProfile.GetReferencePosition() - points[k];
        // Taken in 64 bits because products of coordinate differences can exceed 32. Negative
        // means right of the direction of the points: an edge of (0, 10) and a destination at (5,
        // 0) give 0 * 0 - 10 * 5 = -50.
        cross = int64_t(edge.lX) * reference.lY - int64_t(edge.lY) * reference.lX;
        if (MetresOffTheLine(points[k], points[k + 1], m_ctrlPtProfile.GetReferencePosition()) < kOnTheRoadMetres)
            cross = 0;
    }
    if (cross == 0)
    {
        CreateTargetFromBothDirections(m_targetPoints, *road, false);
        return true;
    }
    const bool rightHandTraffic = provider.GetDrivingSide(road->GetIso()) == 2;
    const bool onTheRight = cross < 0;
    // Entering at the first end means driving along the points, which puts their right side next
    // to a car in right-hand traffic and their left side next to one in left-hand traffic. In the
    // other two cases the car must enter at the last end.
    target.position = rightHandTraffic == onTheRight ? road->GetXYZFirstPosition() : road->GetXYZLastPosition();
    target.road = road->GetOldId();
    // Makes CExactWaypoint::Reached answer ArrivedOnTargetSide instead of Arrived when a coarse
    // level's element ends at this target.
    m_bTargetSideFixed = true;
    return true;
}

bool CWaypoint::CloseEnough(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                            const Library::LONGPOSITION& p)
{
    // Each distance is cut to whole metres before the sum, so the limit is exact only to a metre
    // or two.
    const auto metres = [](const Library::LONGPOSITION& x, const Library::LONGPOSITION& y)
    { return static_cast<int64_t>(Library::Geometry::HaversineDistance(x, y)); };
    return metres(p, a) + metres(p, b) < metres(a, b) + static_cast<int64_t>(kCloseEnoughMetres);
}
}  // namespace RouteCompute::Track
