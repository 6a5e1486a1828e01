/*
 * Builds and edits a route as a list of parts next to the list of compute requests they connect.
 * The building constructor turns checked requests into waypoints and makes one part per
 * consecutive pair; PushBack, Insert and Erase keep the lists in step, so that n parts normally go
 * with n + 1 requests and part i leads from request i to request i + 1. Length, duration and
 * validity are computed from the parts on each call. Parts are shared pointers and may belong to
 * several routes, so a change made to a part shows in each of them.
 */
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/NearestReachablePoint/NearestReachablePoint.h"
#include "Routing/Source/Routing/Common/NearestReachablePoint/RoadBefore.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <stdexcept>

namespace RouteCompute
{
namespace
{
std::mutex s_idGuard;
uint32_t s_dwGlobalRouteLastID = 1;
}  // namespace

// Starts at 1, so 0, the member's default, is not handed out before the counter wraps. The lock
// keeps ids distinct when routes are created on several threads.
uint32_t CRoute::NextId()
{
    const std::lock_guard<std::mutex> lock(s_idGuard);
    return s_dwGlobalRouteLastID++;
}

CRoute::CRoute(MapReaderServiceProvider& provider, Routing::ERouteService service,
               const std::vector<Routing::CComputeRequest>& requests, const Routing::CRoutingSettings& settings,
               bool alternative)
    : m_requests(requests), m_bAlternative(alternative), m_nId(NextId()), m_eService(service), m_settings(settings)
{
    // m_requests already holds the requests as passed in, so a route that fails here or in the
    // next step still tells what was asked for.
    if (!CheckComputeRequestValidity(requests))
    {
        m_eBuildError = EBuildError::InvalidRequests;
        return;
    }
    try
    {
        m_requests = NearestReachablePoint::AddArtificialReachableWaypoints(provider, requests, settings);
    }
    catch (const std::logic_error&)
    {
        m_eBuildError = EBuildError::NearestReachablePointFailed;  // logged where it failed
        return;
    }
    // The requests stay as asked (a stored route, a reroute read them back); only the legs take the road before.
    std::vector<Routing::CComputeRequest> legEnds = m_requests;
    NearestReachablePoint::BindToTheRoadBeforeWhereAsNear(legEnds);
    std::vector<std::shared_ptr<Track::CWaypoint>> waypoints;
    for (const Routing::CComputeRequest& request : legEnds)
    {
        waypoints.push_back(Track::CWaypoint::Create(provider, request, Routing::CRouteComputeSettings(settings)));
    }
    // Neighbouring parts are given the same waypoint object: waypoints A, B and C make the parts
    // A-B and B-C, which share B.
    for (size_t i = 0; i + 1 < waypoints.size(); ++i)
    {
        // A route missing a leg would hold parts and requests out of step and still look valid.
        if (!AddNewPart(waypoints[i], waypoints[i + 1], settings))
        {
            // Drops the parts made so far; m_requests survives, since Erase leaves the requests
            // alone when all parts go.
            Clear();
            m_eBuildError = EBuildError::PartNotCreated;
            return;
        }
    }
}

CRoute::CRoute(Routing::ERouteService service, const Routing::CRoutingSettings& settings)
    : m_nId(NextId()), m_eService(service), m_settings(settings)
{
}

CRoute::CRoute(Routing::IRoute& other)
    : m_requests(other.GetRawRequests()), m_bAlternative(other.IsAlternative()), m_bComputed(other.IsComputed()),
      m_nId(NextId()), m_parts(other.GetRawParts()), m_eService(Routing::Offline),
      m_settings(other.GetRoutingSettings())
{
}

CRoute::~CRoute()
{
    m_bComputed = false;
    m_parts.clear();
}

bool CRoute::AddNewPart(const std::shared_ptr<Track::CWaypoint>& from, const std::shared_ptr<Track::CWaypoint>& to,
                        const Routing::CRoutingSettings& settings)
{
    if (!from || !to)
    {
        return false;
    }
    const Routing::ERouteVehicle vehicle = from->GetCtrlPtProfile().GetRoutePartType();
    std::unique_ptr<Routing::CTrackWPPartInterface> part =
        PathUtils::CreatePath(vehicle, m_bAlternative, from, to, settings, false);
    if (!part)
    {
        return false;
    }
    m_parts.push_back(std::move(part));
    return true;
}

// The first part brings both its requests, a later one only its end, since its start is already
// the last request: pushing A-B and then B-C gives A, B, C. The caller has to pass parts that join
// up.
void CRoute::PushBack(const PartPtr& part)
{
    if (m_requests.empty())
    {
        m_requests.push_back(part->GetFromRequest());
    }
    m_requests.push_back(part->GetToRequest());
    m_parts.push_back(part);
}

void CRoute::Insert(size_t index, const PartPtr& part)
{
    if (index >= m_parts.size())
    {
        PushBack(part);
        return;
    }
    // In front, the new part's start is the request that is missing; elsewhere its end goes in
    // behind the start it shares with the part before. Inserting B-X at 1 into A-B, B-C turns the
    // requests A, B, C into A, B, X, C.
    if (index == 0)
    {
        m_requests.insert(m_requests.begin(), part->GetFromRequest());
    }
    else
    {
        m_requests.insert(m_requests.begin() + static_cast<std::ptrdiff_t>(std::min(index + 1, m_requests.size())),
                          part->GetToRequest());
    }
    m_parts.insert(m_parts.begin() + static_cast<std::ptrdiff_t>(index), part);
}

void CRoute::Clear()
{
    m_bComputed = false;
    Erase(0, Size());
}

void CRoute::Remove(int index)
{
    m_parts.erase(m_parts.begin() + index);
}

void CRoute::Erase(size_t first, size_t last)
{
    last = std::min(last, m_parts.size());
    if (first >= last)
        return;
    // Part i leads from request i to request i + 1: the erased parts' requests go with them, the one where the
    // next part starts stays. Else every recompute, which replaces the parts behind the vehicle, kept them all. A
    // route without parts keeps the requests it was asked for.
    if (last - first < m_parts.size() && m_requests.size() == m_parts.size() + 1)
    {
        // For 4 parts and requests 0 to 4, Erase(0, 2) removes requests 0 and 1, so 2 becomes the
        // start; Erase(2, 4) removes 3 and 4, so 2 becomes the end.
        const size_t from = first == 0 ? 0 : first + 1;
        const size_t to = first == 0 ? last : last + 1;
        m_requests.erase(m_requests.begin() + static_cast<std::ptrdiff_t>(from),
                         m_requests.begin() + static_cast<std::ptrdiff_t>(to));
    }
    m_parts.erase(m_parts.begin() + static_cast<std::ptrdiff_t>(first), m_parts.begin() + static_cast<std::ptrdiff_t>(last));
}

// The detour of going from a to b by way of p, with fractions cut off. It is about 0 for p on the
// line between them; with 600 to a, 500 to b and 1000 from a to b it is 100.
int CRoute::DistanceDiff(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                         const Library::LONGPOSITION& p) const
{
    using Library::Geometry::HaversineDistance;
    return static_cast<int>(HaversineDistance(a, p) + HaversineDistance(b, p) - HaversineDistance(a, b));
}

// Measures against the straight line between a part's two reference positions, not its road
// geometry. Of equal detours the first part wins, and kAllParts is returned for a route without
// parts.
size_t CRoute::FindClosestPart(const Library::LONGPOSITION& position) const
{
    size_t closest = kAllParts;
    int best = INT_MAX;
    for (size_t i = 0; i < m_parts.size(); ++i)
    {
        const int detour = DistanceDiff(m_parts[i]->GetFromRequest().GetReferencePosition(),
                                        m_parts[i]->GetToRequest().GetReferencePosition(), position);
        if (closest == kAllParts || detour < best)
        {
            best = detour;
            closest = i;
        }
    }
    return closest;
}

bool CRoute::Boundary(Library::LONGRECT& rect)
{
    rect = Library::LONGRECT::Invalid;
    for (const PartPtr& part : m_parts)
    {
        rect.Grow(part->GetBoundary());
    }
    return rect.IsValid();
}

double CRoute::Length() const
{
    double metres = 0.0;
    for (const PartPtr& part : m_parts)
    {
        metres += part->GetLength();
    }
    return metres;
}

double CRoute::Duration() const
{
    double seconds = 0.0;
    for (const PartPtr& part : m_parts)
    {
        seconds += part->GetDuration();
    }
    return seconds;
}

// A route without parts is not valid, whereas ValidSelections returns true for it, having no part
// to reject.
bool CRoute::Valid() const
{
    return !m_parts.empty() &&
           std::all_of(m_parts.begin(), m_parts.end(), [](const PartPtr& part) { return part->IsValid(); });
}

bool CRoute::ValidSelections() const
{
    return std::all_of(m_parts.begin(), m_parts.end(),
                       [](const PartPtr& part) { return part->GetFromWaypoint() && part->GetToWaypoint(); });
}

Routing::IRoute& CRoute::operator=(const Routing::IRoute& other)
{
    // Needed because Clear would empty the very list that is copied next. Unlike the constructors,
    // assignment takes over the other route's id.
    if (&other == this)
    {
        return *this;
    }
    Clear();
    m_parts = other.GetRawParts();
    m_bComputed = other.IsComputed();
    m_nId = other.GetId();
    return *this;
}

void CRoute::ClearAvoids()
{
    for (const PartPtr& part : m_parts)
    {
        part->GetAvoids().RemoveRoadAvoids();
    }
}

uint32_t CRoute::GetLastModifyTime() const
{
    uint32_t latest = 0;
    for (const PartPtr& part : m_parts)
    {
        latest = std::max(latest, part->GetLastModifyTime());
    }
    return latest;
}

// Returns 0 when each part got its avoid, 1 when some failed and 2 when all did; a route without
// parts gives 2 as well, because 0 failures equal 0 parts. Only parts that got an avoid lose their
// computed mark.
int CRoute::AvoidNthLongestRoads(const std::shared_ptr<Routing::IRoute>& route, int n)
{
    size_t failed = 0;
    for (size_t i = 0; i < m_parts.size(); ++i)
    {
        if (PathUtils::CreateNthAvoidOnRoute(route, *m_parts[i], n, i))
        {
            m_parts[i]->SetComputedPath(false);
        }
        else
        {
            ++failed;
        }
    }
    return failed == m_parts.size() ? 2 : failed > 0 ? 1 : 0;
}

Routing::RouteExtendedInfoList CRoute::GetExtendedRouteInfo(const Library::LONGRECT& rect, unsigned int level,
                                                            ERouteExtendedInfoControl control) const
{
    Routing::RouteExtendedInfoList records;
    // A control value with a bit other than ExtendedInfoForward gives an empty list.
    if (!m_settings.GetGenerateExtInfoFlag() || (control & ~uint32_t(ExtendedInfoForward)) != 0)
    {
        return records;
    }
    for (const PartPtr& part : m_parts)
    {
        if (part->HasDebugInfo())
        {
            records.splice(records.end(), part->GetDebugInfo()->GetExtendedInfo(rect, level));
        }
    }
    return records;
}

bool CRoute::HasExtendedInfo() const
{
    return m_settings.GetGenerateExtInfoFlag() &&
           std::any_of(m_parts.begin(), m_parts.end(), [](const PartPtr& part) { return part->HasDebugInfo(); });
}

// Pairs the two routes from their ends, so newer may cover only the rest of this route: with 3
// parts here and 2 in newer, its parts 1 and 0 go to parts 2 and 1, and part 0 keeps its duration.
// Elements within a part are paired backwards in the same way.
void CRoute::UpdateDurations(const std::shared_ptr<Routing::IRoute>& newer)
{
    const size_t count = newer->PartCount();
    std::ptrdiff_t j = static_cast<std::ptrdiff_t>(m_parts.size()) - 1;
    for (size_t i = count; i > 0 && j >= 0; --i, --j)
    {
        const PartPtr source = newer->At(i - 1);
        const PartPtr& target = m_parts[static_cast<size_t>(j)];
        // Ends the whole update, not just this pair, so parts nearer the start keep their
        // durations.
        if (!source->Empty() && target->Empty())
        {
            return;
        }
        for (size_t a = source->GetPartsCount(), b = target->GetPartsCount(); a > 0 && b > 0; --a, --b)
        {
            const Routing::CWPPartElementInterface* from = source->GetPart(a - 1);
            Routing::CWPPartElementInterface* to = target->GetPart(b - 1);
            if (from->GetFromXYPosition() != to->GetFromXYPosition() ||
                from->GetToXYPosition() != to->GetToXYPosition())
            {
                // From the first pair with different ends on, the elements no longer cover the
                // same stretch; the part's total below is still taken over.
                break;
            }
            to->SetDuration(from->GetDuration());
        }
        target->SetDuration(source->GetDuration());
    }
}
}  // namespace RouteCompute

namespace Routing
{
bool IRoute::CheckComputeRequestValidity(const std::vector<CComputeRequest>& requests)
{
    // The size is tested first, as front() on an empty vector is undefined.
    return requests.size() >= 2 && requests.front().GetWayPointType() == Exact &&
           std::all_of(requests.begin(), requests.end(),
                       [](const CComputeRequest& request) { return request.IsBoundToRoadNetwork(); });
}

double IRoute::GetPathLength(std::vector<Library::LONGPOSITION>& points)
{
    return RouteCompute::PathUtils::GetPathLength(points);
}

std::shared_ptr<IRoute> RouteFactory::CreateRoute(ERouteService service, const CRoutingSettings& settings)
{
    return std::make_shared<RouteCompute::CRoute>(service, settings);
}
}  // namespace Routing
