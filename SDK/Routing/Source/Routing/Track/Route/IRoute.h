#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Parts/CWPPartRestriction.h"
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Routing
{
class CComputeRequest;
class CTrackWPPartInterface;
class IRouteID;

// The points of one route part, with its true ends at the waypoints (invalid where they cannot be matched).
struct GeometryPartiton
{
    Library::LONGPOSITION startPoint;
    Library::LONGPOSITION endPoint;
    std::vector<Library::LONGPOSITION> points;
};

// A run of elements of one street name.
struct StreetOffset
{
    uint64_t first = 0;
    uint64_t end = 0;     // exclusive
    double length = 0.0;  // metres
};

// A computed route: its parts, one per leg between consecutive waypoints, and the requests, settings and service
// that made it. Routes are shared; copies share their part objects.
//
//   std::shared_ptr<Routing::IRoute> route = Routing::RouteFactory::CreateRoute(Routing::Offline, settings);
//   route->PushBack(part);
//   for (size_t i = 0; i < route->PartCount(); ++i) Draw(*route->At(i));
class IRoute
{
public:
    using PartPtr = std::shared_ptr<CTrackWPPartInterface>;
    using CountryAvoids = std::vector<std::pair<Library::CIso, CAvoids::ECountryAvoid>>;
    static constexpr size_t kAllParts = ~size_t(0);

    // Which search debug records GetExtendedRouteInfo returns: only 0 and 2 select any.
    enum ERouteExtendedInfoControl : uint32_t
    {
        ExtendedInfoAll = 0,
        ExtendedInfoForward = 2,
    };

    virtual ~IRoute() = default;

    // The position the last two elements share; invalid with fewer than two elements.
    virtual Library::LONGPOSITION GetLastJunction() = 0;
    virtual size_t PartCount() const = 0;
    virtual uint32_t GetId() const = 0;
    virtual ERouteService GetService() const = 0;
    virtual CRoutingSettings& GetRoutingSettings() = 0;
    // Adds the part's requests too: its start request to an empty route, its end request always.
    virtual void PushBack(const PartPtr& part) = 0;
    virtual void Insert(size_t index, const PartPtr& part) = 0;
    virtual void Clear() = 0;
    // The requests stay.
    virtual void Remove(int index) = 0;
    // The part whose waypoints make the smallest detour through position; kAllParts without parts.
    virtual size_t FindClosestPart(const Library::LONGPOSITION& position) const = 0;
    // Metres of detour of passing through p on the way from a to b, truncated.
    virtual int DistanceDiff(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                             const Library::LONGPOSITION& p) const = 0;
    virtual PartPtr operator[](size_t index) const = 0;
    virtual PartPtr At(size_t index) const = 0;
    virtual bool Empty() const = 0;
    virtual bool Boundary(Library::LONGRECT& rect) = 0;
    virtual bool IsComputed() const = 0;
    virtual bool IsAlternative() const = 0;
    virtual double Length() const = 0;    // metres
    virtual double Duration() const = 0;  // seconds
    // Marked computed, or every part valid.
    virtual bool Computed() const = 0;
    virtual void Computed(bool computed) = 0;
    virtual bool Valid() const = 0;
    virtual bool ValidSelections() const = 0;
    virtual std::vector<CWPPartRestrictionEx> Restrictions(const Library::CIso& iso) const = 0;
    virtual std::vector<CWPPartRestrictionEx> Restrictions(size_t partIndex, const Library::CIso& iso) const = 0;
    virtual void StreetsOnRoute(size_t partIndex, size_t fromElement, std::vector<StreetOffset>& out) const = 0;
    // Takes other's parts (the same objects), computed flag and id; requests, settings and the rest stay.
    virtual IRoute& operator=(const IRoute& other) = 0;
    virtual void ClearAvoids() = 0;
    virtual uint32_t GetLastModifyTime() const = 0;
    virtual size_t Size() const = 0;
    virtual const PartPtr& Back() const = 0;
    virtual void Erase(size_t first, size_t last) = 0;
    virtual std::vector<Library::CIso> GetTransitCountries() const = 0;
    // 0 when every part got its avoid, 1 when some did, 2 when none did.
    virtual int AvoidNthLongestRoads(const std::shared_ptr<IRoute>& route, int n) = 0;
    virtual RouteExtendedInfoList GetExtendedRouteInfo(const Library::LONGRECT& rect, unsigned int level,
                                                       ERouteExtendedInfoControl control) const = 0;
    virtual bool HasExtendedInfo() const = 0;
    virtual std::vector<GeometryPartiton> GetPartitionedGeometry() = 0;
    virtual bool IsGeometryValid() = 0;
    // Takes the travel times of a newer computation of the same route, from its end backwards.
    virtual void UpdateDurations(const std::shared_ptr<IRoute>& newer) = 0;
    virtual CComputeStatus::ERecomputeType GetRecomputeType() const = 0;
    virtual void SetRecomputeType(CComputeStatus::ERecomputeType type) = 0;
    virtual const std::vector<PartPtr>& GetRawParts() const = 0;
    virtual std::vector<CComputeRequest> GetRawRequests() = 0;
    virtual CountryAvoids& GetRawAvoids() = 0;
    virtual ::CTrafficRouteFlags& GetRawTrafficFlags() = 0;
    virtual std::shared_ptr<IRouteID> GetParentProcessID() const = 0;
    virtual void SetParentProcessID(std::shared_ptr<IRouteID> id) = 0;

    // At least two requests, the first exact, all bound to the road network.
    static bool CheckComputeRequestValidity(const std::vector<CComputeRequest>& requests);
    // Metres along the points.
    static double GetPathLength(std::vector<Library::LONGPOSITION>& points);

protected:
    IRoute() = default;
    IRoute(const IRoute&) = default;
};

class RouteFactory
{
public:
    static std::shared_ptr<IRoute> CreateRoute(ERouteService service, const CRoutingSettings& settings);
};
}  // namespace Routing
