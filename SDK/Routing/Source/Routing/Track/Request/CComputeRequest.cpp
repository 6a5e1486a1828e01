/*
 * Builds and compares the waypoint requests of a route computation, binding a bare position to a
 * road through the road locator service. CreateFromPosition calls LookUpRoad, which turns the
 * locator's asynchronous answer into a road or a reason for its absence, and stores that outcome
 * in the request. A request carries two bindings, snapped and NAP, which start out equal;
 * SetSnappedInfo and Snap overwrite both, so a separate NAP has to be set after them.
 */
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <chrono>

namespace Routing
{
namespace
{
constexpr std::chrono::milliseconds kRoadLookupLimit{1500};

// Compares by road id, so two objects for the same road count as equal. Two null roads are equal
// as well; a null and a road are not.
bool SameRoad(const CComputeRequest::RoadPtr& a, const CComputeRequest::RoadPtr& b)
{
    return a == b || (a && b && a->GetId() == b->GetId());
}
}  // namespace

CComputeRequest::CComputeRequest(const RoadPtr& road, const Library::LONGPOSITION& reference,
                                 const Library::LONGPOSITION& snapped, uint64_t edgeIndex, EComputeWayPointType type,
                                 ERouteVehicle vehicle, Library::Heading heading, const Root::CString& payload,
                                 double speed, const Library::LONGRECT& boundingBox)
    : m_pSnappedRoad(road), m_pNAPRoad(road), m_referencePosition(reference), m_snappedPosition(snapped),
      m_napPosition(snapped), m_boundingBox(boundingBox), m_nSnappedEdgeIndex(edgeIndex), m_nNAPEdgeIndex(edgeIndex),
      m_dInitialSpeed(speed), m_heading(heading), m_eWayPointType(type), m_eVehicle(vehicle),
      m_nStartTime(CLowTime::TimeGetCurrentTime()), m_strPayload(payload)
{
}

CComputeRequest::CComputeRequest(const RoadAtPosition& found, const Library::LONGPOSITION& reference,
                                 EComputeWayPointType type, ERouteVehicle vehicle, Library::Heading heading,
                                 const Root::CString& payload, double speed, const Library::LONGRECT& boundingBox)
    : CComputeRequest(found.road, reference, found.position, static_cast<uint64_t>(int64_t(found.geometryIndex)), type,
                      vehicle, heading, payload, speed, boundingBox)
{
}

// No new road lookup happens: both roads, their points and the lookup outcome stay those found for
// the other vehicle.
CComputeRequest::CComputeRequest(const CComputeRequest& other, ERouteVehicle vehicle) : CComputeRequest(other)
{
    m_eVehicle = vehicle;
    m_nStartTime = CLowTime::TimeGetCurrentTime();
}

CComputeRequest CComputeRequest::CreateFromPosition(const Library::LONGPOSITION& position, ERouteVehicle vehicle,
                                                    EComputeWayPointType type)
{
    const LookedUpRoad found = LookUpRoad(position, vehicle);
    // The route's end is matched back to the segment of the road the position lies beside; the position itself
    // stays, the route being drawn from its projection onto that segment.
    CComputeRequest request(found.road, position, position, found.road ? found.edgeIndex : 0, type, vehicle,
                            Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    // The constructor leaves the outcome at Found, so the real one has to be written afterwards,
    // or an unbound request would report success.
    request.m_eRoadLookup = found.outcome;
    request.m_strRoadLookupFailure = found.failure;
    return request;
}

CComputeRequest::LookedUpRoad CComputeRequest::LookUpRoad(const Library::LONGPOSITION& position, ERouteVehicle vehicle)
{
    // The local shared_ptr keeps the locator alive until the lookup returns.
    const std::shared_ptr<IRoadLocator> locator = RoadLocatorService::Service();
    if (!locator)
    {
        // The default result has a null road, edge index 0 and the outcome NoRoad.
        return {};
    }
    Library::CFuture<RoadAtPosition> found = locator->FindRoad(position, vehicle);
    const bool engineThread = CLowThread::ThreadIsMain();
    // A zero wait merely polls, so an answer that is ready at once is still used on the main
    // thread. Elsewhere the caller blocks up to the limit, and a later answer is ignored.
    if (found.WaitFor(engineThread ? std::chrono::milliseconds(0) : kRoadLookupLimit) != Library::EFutureStatus::Ready)
    {
        if (engineThread)
        {
            MORVA_LOG(Warn) << "Compute Request: no road at hand on the engine thread, which does not wait for one";
        }
        return {nullptr, 0, ERoadLookup::OutOfTime, Root::CString()};
    }
    // Checked before GetValue, so a failed search comes back as an outcome with its error text.
    if (found.HasException())
    {
        return {nullptr, 0, ERoadLookup::Failed, Library::ErrorText(found.GetException()).c_str()};
    }
    const RoadAtPosition road = found.GetValue();
    // The search succeeded but found nothing, which is reported as NoRoad and not as Failed.
    if (!road.road)
    {
        return {};
    }
    return {road.road, road.EdgeIndex(), ERoadLookup::Found, Root::CString()};
}

bool CComputeRequest::IsNAPSet() const
{
    // Compares ids and not pointers: a NAP elsewhere on the same road does not count as set.
    return m_pSnappedRoad && m_pNAPRoad && !(m_pSnappedRoad->GetId() == m_pNAPRoad->GetId());
}

void CComputeRequest::SetSnappedInfo(const RoadPtr& road, const Library::LONGPOSITION& position, uint64_t edgeIndex)
{
    m_pSnappedRoad = m_pNAPRoad = road;
    m_snappedPosition = m_napPosition = position;
    m_nSnappedEdgeIndex = m_nNAPEdgeIndex = edgeIndex;
}

void CComputeRequest::SetNAPRoadInfo(const RoadPtr& road, const Library::LONGPOSITION& position, uint64_t edgeIndex)
{
    // Leaves the snapped road, point and edge index as they are, which is how the two bindings
    // come to differ.
    m_pNAPRoad = road;
    m_napPosition = position;
    m_nNAPEdgeIndex = edgeIndex;
}

// The road must be non-null and have at least one point, since back() needs one. For a road of 5
// points the edge index becomes 5, one more than the index of its last point.
void CComputeRequest::Snap(const RoadPtr& road, Library::Heading heading)
{
    const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
    SetSnappedInfo(road, points->back(), points->size());
    m_heading = heading;
}

bool CComputeRequest::operator==(const CComputeRequest& other) const
{
    // The start time takes part, so requests made for the same position at different seconds are
    // unequal. Speeds must match exactly, without tolerance.
    return SameRoad(m_pSnappedRoad, other.m_pSnappedRoad) && SameRoad(m_pNAPRoad, other.m_pNAPRoad) &&
           m_referencePosition == other.m_referencePosition && m_snappedPosition == other.m_snappedPosition &&
           m_napPosition == other.m_napPosition && m_boundingBox == other.m_boundingBox &&
           m_nSnappedEdgeIndex == other.m_nSnappedEdgeIndex && m_nNAPEdgeIndex == other.m_nNAPEdgeIndex &&
           m_dInitialSpeed == other.m_dInitialSpeed && m_heading == other.m_heading &&
           m_eWayPointType == other.m_eWayPointType && m_eVehicle == other.m_eVehicle &&
           m_nStartTime == other.m_nStartTime && m_strPayload == other.m_strPayload;
}
}  // namespace Routing
