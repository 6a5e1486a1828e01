#pragma once

#include "Support/Environment/TempFolder.h"

#include <routino.h>

#include <filesystem>
#include <memory>

namespace RoutingBenchmark
{
// Routino (Debian libroutino-dev and routino) as a peer of the route query: its planetsplitter makes a database of
// an OpenStreetMap file in a folder of the peer's own, and the library routes over it with the installed
// "motorcar" profile. Only the route itself is asked for: the library's text route list
// (ROUTINO_ROUTE_LIST_TEXT) crashes in Routino_CalculateRoute.
// Routino finds no route for 44 of the 1,000 Monaco pairs: 41 have an end a car reaches only over highway=track
// (0% in the motorcar profile; the engine drives tracks) or access=private, and 3 fail only with the default
// pruning of straight nodes.
//
//   RoutinoPeer peer(monacoExtract);
//   const RoutinoPeer::Waypoint from = peer.FindWaypoint(43.7384, 7.4246);
//   const bool routed = peer.FastestRoute(*from, *to);
class RoutinoPeer
{
public:
    struct WaypointDeleter
    {
        void operator()(Routino_Waypoint* waypoint) const;
    };
    using Waypoint = std::unique_ptr<Routino_Waypoint, WaypointDeleter>;

    enum class EStraightNodes
    {
        Pruned,  // planetsplitter's default: a node where a road runs on straight is dropped
        // Kept, for drawn maps whose straight roads run for kilometres: without their nodes Routino finds no road
        // near a point along them.
        Kept,
    };

    // Throws std::runtime_error when the database cannot be made or loaded, or the profile is missing.
    explicit RoutinoPeer(const std::filesystem::path& osmFile, EStraightNodes straightNodes = EStraightNodes::Pruned);
    ~RoutinoPeer();
    RoutinoPeer(const RoutinoPeer&) = delete;
    RoutinoPeer& operator=(const RoutinoPeer&) = delete;

    // The database's point nearest the position; null when no road is near.
    Waypoint FindWaypoint(double latitude, double longitude) const;
    // Whether Routino found the quickest route.
    bool FastestRoute(Routino_Waypoint& from, Routino_Waypoint& to) const;

private:
    MorvaTest::TempFolder m_folder;
    Routino_Database* m_pDatabase = nullptr;
    Routino_Profile* m_pProfile = nullptr;
};
}  // namespace RoutingBenchmark
