#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/Avoids/AvoidCreation.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace Traffic
{
class CTrafficEntry;
}  // namespace Traffic

namespace RouteCompute::ComputeTrafficEvents
{
// One traffic event as the route search sees it: whether it matters for a computation near the vehicle, whether it
// is to be avoided (the traffic module marks it, or the user chose to), and the road avoids it adds to a search.
// The avoids are kept per compute type and made again only when the avoid decision changed, or, for the fastest
// type, the event's delay. Every operation is atomic against the others.
//
//   auto flags = std::make_shared<CTrafficFlags>(Routing::ReadAdjacencyFrom(facade));
//   flags->SetEntry(entry);
//   if (flags->IsValidForCompute(vehicle))
//       const std::list<CRoadAvoid> avoids = flags->GetAvoids(Routing::Fastest).GetValue();
class CTrafficFlags
{
public:
    // Avoids made with the junctions that adjacency reads.
    explicit CTrafficFlags(Routing::AdjacencyReader adjacency);
    ~CTrafficFlags();
    CTrafficFlags(const CTrafficFlags&) = delete;
    CTrafficFlags& operator=(const CTrafficFlags&) = delete;

    // Takes a newer entry of the event; a changed delay makes the fastest type's avoids again.
    void SetEntry(std::shared_ptr<Traffic::CTrafficEntry> entry);
    std::shared_ptr<Traffic::CTrafficEntry> GetEntry() const;

    // An entry that covers roads.
    bool IsValid() const;
    // Test broadcasts (event 1915) make avoids flagged as such.
    bool IsTestMessage() const;
    // Events that announce a dimensional limit (1851, 1861, 1871, 1872, 1881): their avoids carry the event code.
    bool IsRoadDimensionalRestriction() const;
    bool NeedAvoid() const;
    void SetUserAvoid();
    void SetUserIgnore();

    // Seconds of the event's delay that fall on the road: all of it on a road at least as long as the event, else by
    // the share of the length; 0 for a road the last avoid creation did not record.
    double GetOnRoadDelay(const MapReader::CObjectId& road) const;
    // Avoided events count wherever they are; others only with a delay and an end within 100 km of the vehicle.
    bool IsValidForCompute(const Library::LONGPOSITION& vehicle) const;
    // The event's road avoids for the compute type: penalty 200 for a user-avoided event, 254 for an auto-avoid one,
    // else for the fastest type its delay on the road in hours and 0 for the others (which get none until the event
    // needed avoiding once). Ready when it returns; a failed avoid creation fails it, and the next request makes the
    // avoids again.
    Library::CFuture<std::list<CRoadAvoid>> GetAvoids(Routing::ERouteComputeType type);

private:
    struct CachedAvoids
    {
        std::list<CRoadAvoid> avoids;
        bool madeForNeedAvoid = false;
    };

    bool NeedAvoidLocked() const;
    double OnRoadDelayLocked(const MapReader::CObjectId& road) const;
    bool HasEventCodeLocked(std::initializer_list<uint16_t> codes) const;

    const Routing::AdjacencyReader m_adjacency;
    mutable std::mutex m_mutex;
    std::shared_ptr<Traffic::CTrafficEntry> m_entry;
    std::map<Routing::ERouteComputeType, CachedAvoids> m_mapAvoids;
    std::unordered_map<MapReader::CObjectId, double> m_mapRoadLengths;  // metres, at least 1
    // Of the last avoid creation; none after the delay changed.
    std::optional<Routing::ERouteComputeType> m_lastComputeType;
    bool m_bUserAvoid = false;
};
}  // namespace RouteCompute::ComputeTrafficEvents
