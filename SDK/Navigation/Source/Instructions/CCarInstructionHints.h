#pragma once

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

#include "PAL/System/Sigslot.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Routing
{
class CJunctionEntry;
class CRouteTrace;
class IRoute;
class IRouteID;
class IRoutingSignals;
}  // namespace Routing

namespace Navigation
{
class CLanesInfo;
class CNaviSignInfo;
class INavigationSignals;

// What the car instructions say besides the manoeuvre: the lanes to take and the names and numbers on the signposts
// ahead, as the lanes and signpost analyzers last published them, and the side streets before a turn. The tables
// are rebuilt on the dispatcher by every publication and read by the run on its worker under one lock.
class CCarInstructionHints : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // A side-street count waits at most this long for the map in all, however far it walks.
    static constexpr std::chrono::milliseconds kStreetCountBudget{400};

    CCarInstructionHints(MapReader::ISDKMapReader& reader, INavigationSignals& signals,
                         Routing::IRoutingSignals& routing);

    // Dispatcher, from the lanes analyzer: per route road, its lanes and the block of highlighted ones.
    void OnLanes(const CLanesInfo& info);
    // Dispatcher, from the signpost analyzer: route numbers, exit and place names of the signs on the route.
    void OnNaviSign(const std::vector<CNaviSignInfo>& signs);
    // Dispatcher: a route of a primary computation, whose start is due once navigation drives it; a route only
    // looked at (a preview while driving) never is.
    void OnComputeFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route);
    // Dispatcher: the route navigation drives from now on; the start is due when a primary computation gave it.
    void OnCurrentRouteChanged(std::shared_ptr<Routing::IRoute> route);

    // The lane hint of the road that leads into the junction, where the lanes picture shows the lanes to take, copied
    // into out when there is one; true when it is worth saying (some lanes, not all, highlighted in one block).
    bool GetLanesInstructionIntern(const Routing::CJunctionEntry& junction, Audio::VoiceLanesInfo& out) const;
    // The side roads met on each side, node by node, from the vehicle up to the road that leads into the junction,
    // and the distances to the first of each side. False when the map did not answer in time (the counts then
    // hold what was counted). Leaves the trajectory's cursor where the walk stopped.
    bool GetStreetCountToNextJuction(const Routing::CJunctionEntry* junction, int& leftCount, int& rightCount,
                                     double& leftDistance, double& rightDistance) const;

protected:
    std::vector<Root::CString> RouteNumbers() const;
    std::vector<Audio::VoiceSingpostInfo> SignpostTexts() const;

    // The run's trajectory and route trace, set before each run on the dispatcher.
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    std::atomic<bool> m_bNewRoute{false};

private:
    MapReader::ISDKMapReader& m_reader;
    mutable std::mutex m_tablesMutex;
    std::vector<Root::CString> m_arrRouteNumbers;
    std::vector<Audio::VoiceSingpostInfo> m_arrSignpostTexts;
    std::unordered_map<MapReader::CObjectId, Audio::VoiceLanesInfo> m_mapLanes;
    // On the dispatcher: the primary computation's last route not yet driven, and the route driven.
    std::weak_ptr<Routing::IRoute> m_pComputedRoute;
    std::weak_ptr<Routing::IRoute> m_pDrivenRoute;
};
}  // namespace Navigation
