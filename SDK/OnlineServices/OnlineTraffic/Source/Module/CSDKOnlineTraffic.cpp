/*
 * Connects the session, location and map signals to the traffic service and passes the tiles it
 * answers with to the traffic module for decoding. Run makes or cuts the connections; a location
 * signal or an explicit request then goes through the service to HandOver, which continues on the
 * pool in _UpdateTraffic. Going online or loading maps leads to Reset, which empties the traffic
 * module and the service's cell cache together. Were only the traffic cleared, the service would
 * withhold recently requested cells and their traffic would stay missing until they expired.
 */
#include "OnlineServices/OnlineTraffic/Source/Module/CSDKOnlineTraffic.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "PAL/System/CLowThread.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include <utility>

namespace Online
{
CSDKOnlineTraffic::CSDKOnlineTraffic(OnlineTrafficLinks links, const OnlineTrafficScheduling& scheduling)
    : m_links(std::move(links)), m_scheduling(scheduling), m_pSelf(std::make_shared<CSDKOnlineTraffic*>(this))
{
}

CSDKOnlineTraffic::~CSDKOnlineTraffic()
{
    // Cuts the signals while the members that the slots use still exist.
    disconnect_all();
}

bool CSDKOnlineTraffic::Run(bool enable)
{
    if (enable)
    {
        m_links.m_pTraffic->ClearAllTraffic();
        m_links.m_pOnline->m_OnlineStatusChanged.connect(this, &CSDKOnlineTraffic::OnlineStatusChanged);
        m_links.m_pLocations->connect(this, &CSDKOnlineTraffic::OnLocationChanged);
        m_links.m_pMaps->MapsLoaded.connect(this, &CSDKOnlineTraffic::MapsLoadedSlot);
    }
    else
    {
        disconnect_all();
    }
    // Done on stopping as well as starting, so no cell asked for earlier is held back after a
    // restart. Decoded traffic is cleared on starting only.
    m_links.m_pService->ResetService();
    m_bRunning = enable;
    return true;
}

void CSDKOnlineTraffic::Reset()
{
    m_links.m_pTraffic->ClearAllTraffic();
    m_links.m_pService->ResetService();
}

Library::CFuture<bool> CSDKOnlineTraffic::UpdateTraffic(const Library::LONGRECT& rect)
{
    if (!m_bRunning || rect.lLeft > rect.lRight || rect.lBottom > rect.lTop)
        return Library::MakeReadyFuture(false);
    return HandOver(m_links.m_pService->UpdateTraffic(rect));
}

Library::CFuture<bool> CSDKOnlineTraffic::UpdateTraffic(const std::shared_ptr<Routing::IRoute>& route)
{
    if (!m_bRunning || !route)
        return Library::MakeReadyFuture(false);
    return HandOver(m_links.m_pService->UpdateTraffic(route));
}

void CSDKOnlineTraffic::OnlineStatusChanged(ISDKOnline::EOnlineStatus status)
{
    if (status != ISDKOnline::Connected)
        return;
    // The service's caches are the engine thread's alone.
    if (CLowThread::ThreadIsMain())
    {
        Reset();
        return;
    }
    m_scheduling.engine.RunAsync(
        Library::CDispatchedHandler::Create("OnlineTrafficReset",
                                            [self = std::weak_ptr<CSDKOnlineTraffic*>(m_pSelf)]
                                            {
                                                // The lock does not keep the module alive, it only
                                                // shows that it still exists; that suffices because
                                                // the module lives on the engine thread, where this
                                                // runs.
                                                if (const std::shared_ptr<CSDKOnlineTraffic*> module = self.lock())
                                                    (*module)->Reset();
                                            }));
}

void CSDKOnlineTraffic::OnLocationChanged(const Position::CLocationBundle& bundle)
{
    if (!m_bRunning || m_links.m_pOnline->Status() != ISDKOnline::Connected || !bundle.m_raw.IsValid())
        return;
    // Nobody waits for the traffic around the vehicle: its failures go unseen.
    HandOver(m_links.m_pService->UpdateTraffic(bundle.m_raw.m_position.l()));
}

void CSDKOnlineTraffic::MapsLoadedSlot(const MapReader::MapList&)
{
    Reset();
}

Library::CFuture<bool> CSDKOnlineTraffic::_UpdateTraffic(const std::shared_ptr<Traffic::ISDKTraffic>& traffic,
                                                         std::vector<Traffic::TileTrafficData>&& tiles)
{
    // No tiles must answer false here, as the continuation below can only answer true or fail.
    if (tiles.empty())
        return Library::MakeReadyFuture(false);
    std::vector<Library::CFuture<Traffic::ISDKTraffic::Entries>> decoded;
    decoded.reserve(tiles.size());
    for (const Traffic::TileTrafficData& tile : tiles)
        decoded.push_back(traffic->DecodeTile(tile));
    return Library::WhenAll(decoded.begin(), decoded.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<Traffic::ISDKTraffic::Entries>>> all)
            {
                // WhenAll delivers finished futures, failed ones included, so each is checked: if
                // one tile of three failed to decode, the whole update fails although the other
                // two were decoded.
                for (const Library::CFuture<Traffic::ISDKTraffic::Entries>& tile : all.GetValue())
                    tile.CheckFutureState();
                return true;
            },
            Library::InlineExecutor());
}

Library::CFuture<bool> CSDKOnlineTraffic::HandOver(Library::CFuture<CTrafficService::Tiles> tiles) const
{
    // The continuation holds its own share of the traffic module and not this, since it may run on
    // the pool after this object is gone. GetValue passes on a failed download, so the returned
    // future fails with it.
    return tiles.Then(
        "HandOverTraffic",
        [traffic = m_links.m_pTraffic](Library::CFuture<CTrafficService::Tiles> received)
        { return _UpdateTraffic(traffic, received.GetValue()); },
        m_scheduling.pool);
}

std::unique_ptr<ISDKOnlineTraffic> CreateOnlineTrafficService(std::shared_ptr<Traffic::ISDKTraffic> traffic,
                                                              std::shared_ptr<MapReader::IMapManager> maps,
                                                              LocationSignal& locations,
                                                              const OnlineTrafficScheduling& scheduling)
{
    // Taken while maps still points to the manager; the links then keep the manager, and with it
    // the signals, alive.
    MapReader::MapSignals* signals = &maps->m_signals;
    auto module = std::make_unique<CSDKOnlineTraffic>(
        OnlineTrafficLinks{std::make_shared<CTrafficService>(scheduling), std::move(traffic),
                           &OnlineServiceLocator::Service(), signals, &locations, std::move(maps)},
        scheduling);
    // The constructor leaves the module stopped: before this call no signal reaches it and its
    // updates answer false.
    module->Run(true);
    return module;
}
}  // namespace Online
