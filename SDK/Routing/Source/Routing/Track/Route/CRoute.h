#pragma once

#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

namespace RouteCompute
{
class MapReaderServiceProvider;
namespace Track
{
class CWaypoint;
}  // namespace Track

// The route of the offline computation, and of the online services' replies.
class CRoute : public Routing::IRoute
{
public:
    // Why a route made from requests has no parts.
    enum class EBuildError
    {
        None,
        InvalidRequests,  // see CheckComputeRequestValidity
        PartNotCreated,   // a leg between two waypoints could not be made: no vehicle or an unusable waypoint
        NearestReachablePointFailed,  // the requests could not be moved to where the vehicle can leave or reach them
    };

    // The uncomputed route through the requests, moved first to where the vehicle can leave or reach them (see
    // NearestReachablePoint): one part per consecutive pair. Without a part for every leg the route has none at
    // all and says why.
    CRoute(MapReaderServiceProvider& provider, Routing::ERouteService service,
           const std::vector<Routing::CComputeRequest>& requests, const Routing::CRoutingSettings& settings,
           bool alternative);
    CRoute(Routing::ERouteService service, const Routing::CRoutingSettings& settings);
    // Shares other's parts; a new id, and the service is Offline.
    explicit CRoute(Routing::IRoute& other);
    CRoute(const CRoute&) = delete;
    // As assignment from any route.
    CRoute& operator=(const CRoute& other)
    {
        *this = static_cast<const Routing::IRoute&>(other);
        return *this;
    }
    ~CRoute() override;

    EBuildError GetBuildError() const { return m_eBuildError; }
    // Appends a part without its requests (the route readers add those themselves).
    void AddPartToList(const PartPtr& part) { m_parts.push_back(part); }

    Library::LONGPOSITION GetLastJunction() override;
    size_t PartCount() const override { return m_parts.size(); }
    uint32_t GetId() const override { return m_nId; }
    Routing::ERouteService GetService() const override { return m_eService; }
    Routing::CRoutingSettings& GetRoutingSettings() override { return m_settings; }
    void PushBack(const PartPtr& part) override;
    void Insert(size_t index, const PartPtr& part) override;
    void Clear() override;
    void Remove(int index) override;
    size_t FindClosestPart(const Library::LONGPOSITION& position) const override;
    int DistanceDiff(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                     const Library::LONGPOSITION& p) const override;
    PartPtr operator[](size_t index) const override { return At(index); }
    PartPtr At(size_t index) const override { return m_parts[index]; }
    bool Empty() const override { return m_parts.empty(); }
    bool Boundary(Library::LONGRECT& rect) override;
    bool IsComputed() const override { return m_bComputed; }
    bool IsAlternative() const override { return m_bAlternative; }
    double Length() const override;
    double Duration() const override;
    bool Computed() const override { return m_bComputed || Valid(); }
    void Computed(bool computed) override { m_bComputed = computed; }
    bool Valid() const override;
    bool ValidSelections() const override;
    std::vector<Routing::CWPPartRestrictionEx> Restrictions(const Library::CIso& iso) const override;
    std::vector<Routing::CWPPartRestrictionEx> Restrictions(size_t partIndex, const Library::CIso& iso) const override;
    void StreetsOnRoute(size_t partIndex, size_t fromElement, std::vector<Routing::StreetOffset>& out) const override;
    Routing::IRoute& operator=(const Routing::IRoute& other) override;
    void ClearAvoids() override;
    uint32_t GetLastModifyTime() const override;
    size_t Size() const override { return PartCount(); }
    const PartPtr& Back() const override { return m_parts.back(); }
    void Erase(size_t first, size_t last) override;
    std::vector<Library::CIso> GetTransitCountries() const override;
    int AvoidNthLongestRoads(const std::shared_ptr<Routing::IRoute>& route, int n) override;
    Routing::RouteExtendedInfoList GetExtendedRouteInfo(const Library::LONGRECT& rect, unsigned int level,
                                                        ERouteExtendedInfoControl control) const override;
    bool HasExtendedInfo() const override;
    std::vector<Routing::GeometryPartiton> GetPartitionedGeometry() override;
    bool IsGeometryValid() override;
    void UpdateDurations(const std::shared_ptr<Routing::IRoute>& newer) override;
    Routing::CComputeStatus::ERecomputeType GetRecomputeType() const override { return m_eRecomputeType; }
    void SetRecomputeType(Routing::CComputeStatus::ERecomputeType type) override { m_eRecomputeType = type; }
    const std::vector<PartPtr>& GetRawParts() const override { return m_parts; }
    std::vector<Routing::CComputeRequest> GetRawRequests() override { return m_requests; }
    CountryAvoids& GetRawAvoids() override { return m_countryAvoids; }
    CTrafficRouteFlags& GetRawTrafficFlags() override { return m_trafficFlags; }
    std::shared_ptr<Routing::IRouteID> GetParentProcessID() const override { return m_pParentProcessId; }
    void SetParentProcessID(std::shared_ptr<Routing::IRouteID> id) override { m_pParentProcessId = std::move(id); }

private:
    static uint32_t NextId();
    bool AddNewPart(const std::shared_ptr<Track::CWaypoint>& from, const std::shared_ptr<Track::CWaypoint>& to,
                    const Routing::CRoutingSettings& settings);
    // The restriction runs of the country-avoid list, which replaces the element scan when it is not empty.
    std::vector<Routing::CWPPartRestrictionEx> CountryAvoidRuns(const Library::CIso& iso) const;
    // The two ends of a part's geometry where they are the route's true ends; false when either is not.
    bool PartEnds(const Routing::CTrackWPPartInterface& part, Library::LONGPOSITION& start,
                  Library::LONGPOSITION& end) const;

    CTrafficRouteFlags m_trafficFlags;
    CountryAvoids m_countryAvoids;
    std::vector<Routing::CComputeRequest> m_requests;
    Routing::CComputeStatus::ERecomputeType m_eRecomputeType = Routing::CComputeStatus::ERecomputeType(0);
    std::shared_ptr<Routing::IRouteID> m_pParentProcessId;
    bool m_bAlternative = false;
    bool m_bComputed = false;
    uint32_t m_nId = 0;
    std::vector<PartPtr> m_parts;
    Routing::ERouteService m_eService = Routing::Offline;
    Routing::CRoutingSettings m_settings;
    EBuildError m_eBuildError = EBuildError::None;
};
}  // namespace RouteCompute
