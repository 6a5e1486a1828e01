#pragma once

// The online traffic module: keeps the traffic module supplied from the online traffic service around the vehicle
// (every valid fix while the session is online; the service's 90 s cell cache decides what is fetched), for a map
// rectangle and along a route, and hands every received tile to the traffic module's DecodeTile. It owns no
// traffic: the cells belong to the traffic service, the decoded entries to the traffic module. Lives on the
// engine thread; a status signal from any other thread has its reset done there.
//
//   std::unique_ptr<Online::ISDKOnlineTraffic> module =
//       Online::CreateOnlineTrafficService(traffic, maps, locations, {engine.Dispatcher(), engine.CommonPool()});
//   Online::TrafficServiceLocator::Provide(std::move(module));

#include "MapReader/Source/MapReader/MapSignals.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"
#include "OnlineServices/OnlineTraffic/Source/CTrafficService.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"
#include "OnlineServices/OnlineTraffic/Source/OnlineTrafficScheduling.h"
#include "PAL/System/Sigslot.h"
#include "Position/Source/Position/Location/CLocationBundle.h"

#include <memory>
#include <vector>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Traffic
{
class ISDKTraffic;
}  // namespace Traffic

namespace Online
{
using LocationSignal = sigslot::signal<const Position::CLocationBundle&>;

// What the module works with; those it does not share outlive it.
struct OnlineTrafficLinks
{
    // Destroyed on the engine thread, as its downloader must be.
    std::shared_ptr<CTrafficService> m_pService;
    std::shared_ptr<Traffic::ISDKTraffic> m_pTraffic;
    ISDKOnline* m_pOnline = nullptr;
    MapReader::MapSignals* m_pMaps = nullptr;
    // The position module's location signal.
    LocationSignal* m_pLocations = nullptr;
    // Keeps the map manager whose signals m_pMaps points to.
    std::shared_ptr<MapReader::IMapManager> m_pMapManager;
};

class CSDKOnlineTraffic : public ISDKOnlineTraffic, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Stopped.
    CSDKOnlineTraffic(OnlineTrafficLinks links, const OnlineTrafficScheduling& scheduling);
    ~CSDKOnlineTraffic() override;

    bool Run(bool enable) override;
    void Reset() override;
    Library::CFuture<bool> UpdateTraffic(const Library::LONGRECT& rect) override;
    Library::CFuture<bool> UpdateTraffic(const std::shared_ptr<Routing::IRoute>& route) override;

    // Resets when the status is Connected, on the engine thread whichever thread the signal came on.
    void OnlineStatusChanged(ISDKOnline::EOnlineStatus status);
    // Asks the traffic service for the cells around a valid fix while running and online.
    void OnLocationChanged(const Position::CLocationBundle& bundle);
    // Resets, whatever the list holds.
    void MapsLoadedSlot(const MapReader::MapList& maps);

private:
    // Hands the tiles to the traffic module; false at once for no tiles.
    static Library::CFuture<bool> _UpdateTraffic(const std::shared_ptr<Traffic::ISDKTraffic>& traffic,
                                                 std::vector<Traffic::TileTrafficData>&& tiles);
    Library::CFuture<bool> HandOver(Library::CFuture<CTrafficService::Tiles> tiles) const;

    OnlineTrafficLinks m_links;
    const OnlineTrafficScheduling m_scheduling;
    bool m_bRunning = false;
    // Resets queued from another thread hold it weakly, so that none runs once the module is gone.
    std::shared_ptr<CSDKOnlineTraffic*> m_pSelf;
};

// A running module with a traffic service of its own on the engine's scheduling given, over the process's online
// session, the traffic module, the map manager and the position module's location signal, which outlive it.
std::unique_ptr<ISDKOnlineTraffic> CreateOnlineTrafficService(std::shared_ptr<Traffic::ISDKTraffic> traffic,
                                                              std::shared_ptr<MapReader::IMapManager> maps,
                                                              LocationSignal& locations,
                                                              const OnlineTrafficScheduling& scheduling);
}  // namespace Online
