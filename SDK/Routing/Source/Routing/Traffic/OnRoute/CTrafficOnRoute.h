#pragma once

#include "Routing/Source/Routing/Track/Avoids/AvoidCreation.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class CRoadAvoid;

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Traffic
{
class CTrafficEntry;
}  // namespace Traffic

namespace Routing
{
class CRouteComputeSettings;
class IRoute;
}  // namespace Routing

namespace RouteCompute::ComputeTrafficEvents
{
class CTrafficFlags;

// What routing knows of traffic: one traffic flags object per event the traffic module reports (with the user's
// choice to avoid it), the traffic stretches of a computed route, and the road avoids the events near the vehicle
// add to a search.
//
//   CTrafficOnRoute traffic([&module] { return module.GetEntries(Library::LONGRECT::World); },
//                           Routing::ReadAdjacencyFrom(facade), pool);
//   traffic.SetPosition(vehicle);
//   const std::list<CRoadAvoid> avoids = traffic.GetAvoids(computeSettings).GetValue();
class CTrafficOnRoute
{
public:
    using Entries = std::vector<std::shared_ptr<Traffic::CTrafficEntry>>;
    using EntrySource = std::function<Entries()>;

    // entries gives the traffic module's current events, adjacency the junctions their avoids are made of; the
    // route stretches are found on worker.
    CTrafficOnRoute(EntrySource entries, Routing::AdjacencyReader adjacency, Library::IExecutor& worker);
    ~CTrafficOnRoute();
    CTrafficOnRoute(const CTrafficOnRoute&) = delete;
    CTrafficOnRoute& operator=(const CTrafficOnRoute&) = delete;

    // One flags object per reported event: new events get one, events no longer reported lose theirs (and the
    // user's choice), and a changed delay makes the fastest type's avoids again.
    void UpdateTrafficFlags();
    // Fills the traffic stretches of an offline route on the worker: one per run of route elements that carries
    // an event's roads in the event's order (a single element only when it runs the event's way), with the share
    // of the delay the run covers. The future gives the route back, or the error that stopped the fill.
    Library::CFuture<std::shared_ptr<Routing::IRoute>> SetOnRouteFlag(const std::shared_ptr<Routing::IRoute>& route);
    // Seconds of traffic delay ahead of a distance from the route's start, in whole minutes; 0 without a route.
    static double GetDelayOnRoute(const std::shared_ptr<Routing::IRoute>& route, double metresFromStart);
    // The road avoids of the events that count for a computation at the vehicle's position; an empty list when the
    // settings use no traffic. One failed event fails the whole.
    Library::CFuture<std::list<CRoadAvoid>> GetAvoids(const Routing::CRouteComputeSettings& settings);
    void SetUserAvoidAll(bool avoid);
    // Nothing for an event without flags.
    void SetUserAvoid(uint32_t entryId);
    // May be called from any thread.
    void SetPosition(const Library::LONGPOSITION& position);

private:
    void FillRouteFlags(Routing::IRoute& route);

    const EntrySource m_entries;
    const Routing::AdjacencyReader m_adjacency;
    Library::IExecutor& m_worker;
    std::mutex m_mutex;
    std::unordered_map<uint32_t, std::shared_ptr<CTrafficFlags>> m_mapTrafficFlags;
    // The vehicle position, x in the low and y in the high 32 bits: written by navigation, read by computations
    // on other threads, always as a whole.
    std::atomic<uint64_t> m_position;
};
}  // namespace RouteCompute::ComputeTrafficEvents
