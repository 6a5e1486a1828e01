/*
 * Makes the engine's online services and publishes most of them through process-wide service
 * locators, where other code finds them. The engine drives it in steps: the session first, then
 * the clients, then routing; at shutdown the clients go first, then routing, then the session.
 * Clients that need a position, traffic or search module adapt to the modules the engine has made.
 * The incidents and search services are instead held by this object and registered with the map
 * manager and the geocoder, so they are unregistered before they are released.
 */
#include "Context/Source/ContextOnline/CEngineOnlineServices.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextEngine/MadeModule.h"
#include "Context/Source/ContextOnline/EngineRemoteControl.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineFloatingCarData/Source/CSDKOnlineFloatingCarData.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataServiceLocator.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesServiceLocator.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CSDKOnlineIncidents.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingServiceLocator.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"
#include "OnlineServices/OnlineRouting/Source/Provider/ProviderSetup.h"
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/CSDKOnlineSearchMorva.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/CSpeedCams.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/SpeedCamsServiceLocator.h"
#include "OnlineServices/OnlineTraffic/Source/Module/CSDKOnlineTraffic.h"
#include "OnlineServices/OnlineTraffic/Source/Module/TrafficServiceLocator.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

namespace Context
{
namespace
{
// In the engine's own words, so that the order of the steps reads in one list with the engine's.
void LogStep(const char* phase, const char* step)
{
    MORVA_LOG(Debug) << "Engine " << phase << ": " << step;
}

// Follows the vehicle: needs the position module, and the traffic module it hands the tiles to.
void StartOnlineTraffic(CEngineContext& engine, Position::CSDKPosition* position)
{
    Traffic::CSDKTraffic* const traffic = MadeModule(engine, &CEngineContext::Traffic);
    // Returning here leaves the locator empty, which is how StopClients later knows that there is
    // no online traffic to stop.
    if (!position || !traffic)
        return;
    LogStep("start", "online traffic");
    Online::TrafficServiceLocator::Provide(
        Online::CreateOnlineTrafficService(traffic->shared_from_this(), engine.SharedMaps(),
                                           position->m_locationUpdated, {engine.Dispatcher(), engine.CommonPool()}));
}
}  // namespace

CEngineOnlineServices::CEngineOnlineServices(OnlineCredentials credentials) : m_credentials(std::move(credentials)) {}

CEngineOnlineServices::~CEngineOnlineServices() = default;

Library::CFuture<bool> CEngineOnlineServices::StartSession(CEngineContext& engine)
{
    std::unique_ptr<Online::ISDKOnline> session = Online::CreateOnlineService(engine.Dispatcher(), engine.Timer());
    // The plain pointer is taken before the move, which leaves the local unique_ptr empty. The
    // locator owns the session from then on; m_pSession stays usable until StopSession.
    m_pSession = session.get();
    Online::OnlineServiceLocator::Provide(std::move(session));
    return m_pSession->Initialize(m_credentials.appKey, m_credentials.appSecret);
}

bool CEngineOnlineServices::IsSessionOffline() const
{
    // Callable only between StartSession and StopSession, as m_pSession is null outside them.
    return m_pSession->Status() == Online::ISDKOnline::Offline;
}

// In the engine's start-up order: floating car data, online traffic, parking, fuel prices, incidents, online
// search, the remote control, the speed-camera database, and the floating-car-data client running last.
void CEngineOnlineServices::StartClients(CEngineContext& engine)
{
    // Set before the first client is made: it is both the mark that there are clients to stop and
    // the engine StopClients works on.
    m_pEngine = &engine;
    Position::CSDKPosition* const position = MadeModule(engine, &CEngineContext::Position);
    if (position)
    {
        LogStep("start", "online floating car data");
        Online::FloatingCarDataServiceLocator::Provide(Online::CreateOnlineFloatingCarDataService(
            {engine.Dispatcher(), engine.Timer(), *m_pSession, *position,
             [position] {
                 // Evaluated at each call, since the position data source can be exchanged while
                 // the engine runs. True while the source is a simulator; false for another source
                 // or for none.
                 return std::dynamic_pointer_cast<Position::ISDKPositionSimulator>(position->GetPositionDataSource()) !=
                        nullptr;
             },
             *engine.Search().GetReverseGeocoder()}));
    }
    StartOnlineTraffic(engine, position);
    LogStep("start", "online parking");
    Online::ParkingServiceLocator::Provide(Online::CreateOnlineParkingService());
    LogStep("start", "online fuel prices");
    Online::FuelPricesServiceLocator::Provide(Online::CreateOnlineFuelPricesService());

    LogStep("start", "online incidents");
    // Without a position module the service is still made: it listens to m_noLocations in place of
    // the vehicle's location signal, and its position query answers with a default LONGPOSITION.
    Online::IncidentsServices incidents{
        engine.Dispatcher(), engine.Timer(), position ? position->m_locationUpdated : m_noLocations, [position] {
            return position ? position->GetLocation().SnappedOrRaw().m_position.l() : Library::LONGPOSITION();
        }};
    m_pIncidents = Online::CreateOnlineIncidentsService(std::move(incidents));
    engine.Maps().RegisterSpeedCamerasProvider(m_pIncidents);

    LogStep("start", "online search");
    // Made even when the engine has no search module; it is then held here but registered with no
    // geocoder.
    m_pSearch = Online::CreateOnlineSearchMorvaService(engine.Dispatcher());
    if (Search::CSDKSearch* const search = MadeModule(engine, &CEngineContext::Search))
        search->GetGeocoder()->RegisterOnlineSearchProvider(m_pSearch);

    LogStep("start", "remote control");
    Online::RemoteControlServiceLocator::Provide(
        CreateEngineRemoteControl(engine, Online::kRemoteControlWebPort, Online::kRemoteControlSocketPort));
    LogStep("start", "speed-camera database");
    Online::SpeedCamsServiceLocator::Provide(
        Online::CreateOnlineSpeedCamsService(engine.Maps(), Root::CSingleton<Library::CHttpDownloader>::ref()));
    // Null when the engine has no position module, as the service was not provided above. It is
    // set running only now, after the other clients are in place.
    if (Online::ISDKOnlineFloatingCarData* const fcd = Online::FloatingCarDataServiceLocator::Find())
        fcd->RunService(true);
}

Online::ISDKOnlineRemoteControl* CEngineOnlineServices::RemoteControl() const
{
    return Online::RemoteControlServiceLocator::Find();
}

void CEngineOnlineServices::StartRouting(CEngineContext& engine)
{
    // The routing module must be made by now, though not yet started: Routing() throws
    // std::logic_error when there is none.
    LogStep("start", "online routing");
    Online::RoutingServiceLocator::Provide(
        Online::CreateOnlineRoutingService(engine.Routing(), engine.RoutingMaps(), {engine.Timer(), engine.CommonPool()}));
}

// The reverse of their start-up.
void CEngineOnlineServices::StopClients()
{
    if (!m_pEngine)
        return;
    // Cleared as it is read, so that a second call returns at the check above and stops nothing
    // twice.
    CEngineContext& engine = *std::exchange(m_pEngine, nullptr);
    // Looked up once and used at both ends of the shutdown: the client stops running first, but
    // the service stays provided until the last step, as it was the first one made.
    Online::ISDKOnlineFloatingCarData* const fcd = Online::FloatingCarDataServiceLocator::Find();
    if (fcd)
        fcd->RunService(false);
    LogStep("stop", "speed-camera database");
    Online::SpeedCamsServiceLocator::Reset();
    LogStep("stop", "remote control");
    // Told to stop while the locator still holds it; the reset after it takes the service away.
    if (Online::ISDKOnlineRemoteControl* const remote = Online::RemoteControlServiceLocator::Find())
        remote->Run(false);
    Online::RemoteControlServiceLocator::Reset();
    LogStep("stop", "online search");
    // The geocoder lets go of the provider before m_pSearch is released, so that no search is sent
    // to a service that is going away.
    if (Search::CSDKSearch* const search = MadeModule(engine, &CEngineContext::Search))
        search->GetGeocoder()->RegisterOnlineSearchProvider(nullptr);
    m_pSearch.reset();
    LogStep("stop", "online incidents");
    // The map manager is told first, while m_pIncidents still names the provider to remove; after
    // the reset there would be nothing left to identify it by.
    engine.Maps().UnregisterSpeedCamerasProvider(m_pIncidents);
    m_pIncidents.reset();
    LogStep("stop", "online fuel prices");
    Online::FuelPricesServiceLocator::Reset();
    LogStep("stop", "online parking");
    Online::ParkingServiceLocator::Reset();
    if (Online::ISDKOnlineTraffic* const traffic = Online::TrafficServiceLocator::Find())
    {
        // Skipped, log line included, when start-up provided no online traffic for want of a
        // position or traffic module.
        LogStep("stop", "online traffic");
        traffic->Run(false);
        Online::TrafficServiceLocator::Reset();
    }
    if (fcd)
    {
        LogStep("stop", "online floating car data");
        Online::FloatingCarDataServiceLocator::Reset();
    }
}

void CEngineOnlineServices::StopRouting()
{
    // Nothing to do when online routing was never provided or has been reset already.
    if (!Online::RoutingServiceLocator::Find())
        return;
    LogStep("stop", "online routing");
    Online::RoutingServiceLocator::Reset();
}

void CEngineOnlineServices::StopSession()
{
    // The session is deinitialized while the locator still owns it; resetting the locator first
    // would leave this pointer dangling. The exchange makes a repeated call skip Deinitialize.
    if (Online::ISDKOnline* const session = std::exchange(m_pSession, nullptr))
        session->Deinitialize();
    Online::OnlineServiceLocator::Reset();
}
}  // namespace Context
