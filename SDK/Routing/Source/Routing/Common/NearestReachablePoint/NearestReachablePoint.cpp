#include "Routing/Source/Routing/Common/NearestReachablePoint/NearestReachablePoint.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/ReachableRoadSearch.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

// p is the index of the request in hand; every handler leaves it where the next step continues.
namespace RouteCompute::NearestReachablePoint
{
namespace
{
using Requests = std::vector<Routing::CComputeRequest>;
using RoadPtr = std::shared_ptr<MapReader::IRoadExtended>;

[[noreturn]] void Fail(const char* message)
{
    MORVA_LOG(Error) << message;
    throw std::logic_error(message);
}

Routing::ENearestAccessiblePointStrategy KnownStrategy(Routing::ENearestAccessiblePointStrategy strategy)
{
    if (strategy == Routing::ChangeWaypointTargetRoads || strategy == Routing::UsePedestrianArtificialRouteParts)
    {
        return strategy;
    }
    MORVA_LOG(Error) << "NAP Unknown nearest reachable point strategy - fall back to default!";
    return Routing::ChangeWaypointTargetRoads;
}

bool SameRoad(const Routing::CComputeRequest& a, const Routing::CComputeRequest& b)
{
    return a.GetSnappedRoad() && b.GetSnappedRoad() && a.GetSnappedRoad()->GetId() == b.GetSnappedRoad()->GetId();
}

// Whether the vehicle may drive the request's road one way or the other.
bool OpenToTheVehicle(const Routing::CComputeRequest& request)
{
    const MapReader::CRoadFerryAttribute& attributes = request.GetSnappedRoad()->GetAttribute();
    return attributes.GetAttribute(MapReader::PosDirection) > 0 || attributes.GetAttribute(MapReader::NegDirection) > 0;
}

Routing::CComputeRequest Walked(const Routing::CComputeRequest& request)
{
    return Routing::CComputeRequest(request, Routing::Pedestrian);
}

// A request at the NAP of request, for the part that vehicle drives from there.
Routing::CComputeRequest AtNap(const Routing::CComputeRequest& request, Routing::ERouteVehicle vehicle,
                               const NearestReachableRoadResult& nap)
{
    return Routing::CComputeRequest(nap.road, nap.position, nap.position, nap.geometryIndex, request.GetWayPointType(),
                                    vehicle, Library::Heading::Invalid, Root::CString(), 0.0,
                                    Library::LONGRECT::Invalid);
}

// A request at the last point of road.
Routing::CComputeRequest AtRoadEnd(const RoadPtr& road, Routing::EComputeWayPointType type,
                                   Routing::ERouteVehicle vehicle)
{
    const Library::LONGPOSITION_XYZ last = road->GetXYZLastPosition();
    const auto points = road->GetGeometry();
    return Routing::CComputeRequest(road, {last.lX, last.lY}, points->back(), points->size(), type, vehicle,
                                    Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
}

// Exactly two requests on one road: the whole route is walked.
bool TwoPointsScenario(Requests& list)
{
    if (list.size() != 2 || !SameRoad(list[0], list[1]))
    {
        return false;
    }
    list = {Walked(list[0]), Walked(list[1])};
    return true;
}

void ChangeTargets(Requests& list, size_t p, const RoadPtr& nap)
{
    while (p + 1 < list.size() && SameRoad(list[p], list[p + 1]))
    {
        if (TwoPointsScenario(list))
        {
            return;
        }
        list.erase(list.begin() + std::ptrdiff_t(p + 1));
    }
    const auto points = nap->GetGeometry();
    list[p].SetNAPRoadInfo(nap, points->back(), points->size());
}

void PedestrianParts(Requests& list, size_t& p, const RoadPtr& nap)
{
    if (p >= list.size())
    {
        Fail("NAP Nearest accessible point: iterator jumped out of bounds while trying to solve neighboring points!");
    }
    if (p != 0)
    {
        list.insert(list.begin() + std::ptrdiff_t(p), AtRoadEnd(nap, list[p].GetWayPointType(), Routing::Pedestrian));
        ++p;
    }
    for (; p + 1 < list.size() && SameRoad(list[p], list[p + 1]); ++p)
    {
        list[p] = Walked(list[p]);
    }
    if (p + 1 < list.size())
    {
        const Routing::CComputeRequest last = list[p];
        list[p] = Walked(last);
        list.insert(list.begin() + std::ptrdiff_t(p + 1),
                    AtRoadEnd(nap, last.GetWayPointType(), last.GetRoutePartType()));
        p += 2;
    }
}

// A request whose next one lies on the same road; true when handled.
bool SolveNeighboringPointsSituation(Requests& list, size_t& p, const RoadPtr& nap,
                                     Routing::ENearestAccessiblePointStrategy strategy)
{
    if (TwoPointsScenario(list))
    {
        return true;
    }
    if (p + 1 >= list.size() || !SameRoad(list[p], list[p + 1]))
    {
        return false;
    }
    if (strategy == Routing::UsePedestrianArtificialRouteParts)
    {
        PedestrianParts(list, p, nap);
    }
    else
    {
        ChangeTargets(list, p, nap);
    }
    return true;
}

void ApplyToEndpoint(Requests& list, size_t& p, const NearestReachableRoadResult& nap,
                     Routing::ENearestAccessiblePointStrategy strategy)
{
    // Its own place, on a road that serves it: nothing to walk, whatever the strategy.
    if (nap.atTheJunction)
    {
        list[p].SetSnappedInfo(nap.road, nap.position, nap.geometryIndex);
        return;
    }
    if (SolveNeighboringPointsSituation(list, p, nap.road, strategy))
    {
        return;
    }
    if (strategy != Routing::UsePedestrianArtificialRouteParts)
    {
        list[p].SetNAPRoadInfo(nap.road, nap.position, nap.geometryIndex);
    }
    else if (p == 0)
    {
        // Walk from the start to the NAP, drive on from there.
        const Routing::CComputeRequest walked = Walked(list[0]);
        list[0].SetNAPRoadInfo(nap.road, nap.position, nap.geometryIndex);
        list.insert(list.begin(), walked);
        p = 1;
    }
    else
    {
        // Drive to the NAP, walk to the destination.
        const Routing::CComputeRequest destination = list[p];
        list[p] = Walked(destination);
        list.insert(list.begin() + std::ptrdiff_t(p), AtNap(destination, Routing::Pedestrian, nap));
        ++p;
    }
}

void ApplyToViaPoint(Requests& list, size_t& p, const NearestReachableRoadResult& nap,
                     Routing::ENearestAccessiblePointStrategy strategy)
{
    if (strategy != Routing::UsePedestrianArtificialRouteParts)
    {
        list[p].SetNAPRoadInfo(nap.road, nap.position, nap.geometryIndex);
        ++p;
        return;
    }
    // Drive to the NAP, walk to the via point and back, drive on with the via point's vehicle.
    const Routing::CComputeRequest via = list[p];
    list[p] = Walked(via);
    list.insert(list.begin() + std::ptrdiff_t(p + 1), AtNap(via, via.GetRoutePartType(), nap));
    list.insert(list.begin() + std::ptrdiff_t(p), AtNap(via, Routing::Pedestrian, nap));
    p += 3;
}
}  // namespace

std::vector<Routing::CComputeRequest>
AddArtificialReachableWaypoints(MapReaderServiceProvider& provider,
                                const std::vector<Routing::CComputeRequest>& requests,
                                const Routing::CRoutingSettings& settings)
{
    if (!settings.IsUsingVehicleNAP())
    {
        return requests;
    }
    if (requests.size() < 2)
    {
        Fail("NAP Nearest accessible point: invalid input!");
    }
    // Two requests on one road the vehicle may drive: its search drives from one to the other, along the road or
    // round, or answers that it cannot, however cut off the road is from the rest. Walked, such a route ran
    // against a one-way and was told as the vehicle's.
    if (requests.size() == 2 && SameRoad(requests[0], requests[1]) && OpenToTheVehicle(requests[0]))
    {
        return requests;
    }
    Requests list = requests;
    Routing::CAvoids avoids = settings.GetAvoids();
    avoids.UseRegionsOf(provider.Maps().manager);
    const Routing::ENearestAccessiblePointStrategy strategy = KnownStrategy(settings.m_eNAPStrategy);
    const Routing::ENearestAccessiblePointSetup setup = settings.m_eNAPSetup;

    size_t p = 0;
    if (setup != Routing::OnlyEndingPoint)
    {
        const NearestReachableRoadResult nap =
            GetNewEndpoint(provider, list[p], list[p + 1], settings, avoids, MapReader::AlongGeometry);
        if (!nap.unchanged)
        {
            ApplyToEndpoint(list, p, nap, strategy);
        }
    }
    ++p;
    if (setup == Routing::AllPoints && requests.size() >= 3)
    {
        while (p + 1 < list.size())
        {
            const NearestReachableRoadResult nap =
                GetNewEndpoint(provider, list[p], list[p + 1], settings, avoids, MapReader::AlongGeometry);
            if (nap.unchanged)
            {
                ++p;
            }
            else if (nap.atTheJunction)
            {
                list[p++].SetSnappedInfo(nap.road, nap.position, nap.geometryIndex);
            }
            else if (!SolveNeighboringPointsSituation(list, p, nap.road, strategy))
            {
                ApplyToViaPoint(list, p, nap, strategy);
            }
        }
    }
    if (setup != Routing::OnlyStartingPoint)
    {
        p = list.size() - 1;
        const NearestReachableRoadResult nap =
            GetNewEndpoint(provider, list[p], list[p - 1], settings, avoids, MapReader::AgainstGeometry);
        if (!nap.unchanged)
        {
            ApplyToEndpoint(list, p, nap, strategy);
        }
    }
    return list;
}
}  // namespace RouteCompute::NearestReachablePoint
