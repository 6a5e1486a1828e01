#include "Context/Source/ContextOnline/CEngineOnlineServices.h"

#include "Context/Source/ContextEngine/CEngineContext.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineFloatingCarData/Source/CSDKOnlineFloatingCarData.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataServiceLocator.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesServiceLocator.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CSDKOnlineIncidents.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingServiceLocator.h"
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/CSDKOnlineSearchMorva.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/CSpeedCams.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/SpeedCamsServiceLocator.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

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

template <class Module> Module* Find(const CEngineContext& engine, Module& (CEngineContext::*module)() const)
{
    try
    {
        return &(engine.*module)();
    }
    catch (const std::logic_error&)
    {
        return nullptr;
    }
}
}  // namespace

CEngineOnlineServices::CEngineOnlineServices(OnlineCredentials credentials) : m_credentials(std::move(credentials)) {}

CEngineOnlineServices::~CEngineOnlineServices() = default;

void CEngineOnlineServices::Start(CEngineContext& engine)
{
    m_pEngine = &engine;
    LogStep("start", "online session");
    Online::OnlineServiceLocator::Provide(Online::CreateOnlineService(engine.Dispatcher(), engine.Timer()));
    // The clients follow the session's status: none waits for its first connection.
    Online::OnlineServiceLocator::Service().Initialize(m_credentials.appKey, m_credentials.appSecret);
    StartClients(engine);
}

// In the engine's start-up order: floating car data, parking, fuel prices, incidents, online search, the
// speed-camera database, and the floating-car-data client running last.
void CEngineOnlineServices::StartClients(CEngineContext& engine)
{
    Position::CSDKPosition* const position = Find(engine, &CEngineContext::Position);
    if (position)
    {
        LogStep("start", "online floating car data");
        Online::FloatingCarDataServiceLocator::Provide(Online::CreateOnlineFloatingCarDataService(
            {engine.Dispatcher(), engine.Timer(), Online::OnlineServiceLocator::Service(), *position,
             [position] {
                 return std::dynamic_pointer_cast<Position::ISDKPositionSimulator>(position->GetPositionDataSource()) !=
                        nullptr;
             },
             *engine.Search().GetReverseGeocoder()}));
    }
    LogStep("start", "online parking");
    Online::ParkingServiceLocator::Provide(Online::CreateOnlineParkingService());
    LogStep("start", "online fuel prices");
    Online::FuelPricesServiceLocator::Provide(Online::CreateOnlineFuelPricesService());

    LogStep("start", "online incidents");
    Online::IncidentsServices incidents{
        engine.Dispatcher(), engine.Timer(), position ? position->m_locationUpdated : m_noLocations, [position] {
            return position ? position->GetLocation().SnappedOrRaw().m_position.l() : Library::LONGPOSITION();
        }};
    m_pIncidents = Online::CreateOnlineIncidentsService(std::move(incidents));
    engine.Maps().RegisterSpeedCamerasProvider(m_pIncidents);

    LogStep("start", "online search");
    m_pSearch = Online::CreateOnlineSearchMorvaService(engine.Dispatcher());
    if (Search::CSDKSearch* const search = Find(engine, &CEngineContext::Search))
        search->GetGeocoder()->RegisterOnlineSearchProvider(m_pSearch);

    LogStep("start", "speed-camera database");
    Online::SpeedCamsServiceLocator::Provide(
        Online::CreateOnlineSpeedCamsService(engine.Maps(), Root::CSingleton<Library::CHttpDownloader>::ref()));
    if (Online::ISDKOnlineFloatingCarData* const fcd = Online::FloatingCarDataServiceLocator::Find())
        fcd->RunService(true);
}

// The reverse of the start-up: the clients, then the session.
void CEngineOnlineServices::Stop()
{
    if (!m_pEngine)
        return;
    CEngineContext& engine = *m_pEngine;
    m_pEngine = nullptr;
    Online::ISDKOnlineFloatingCarData* const fcd = Online::FloatingCarDataServiceLocator::Find();
    if (fcd)
        fcd->RunService(false);
    LogStep("stop", "speed-camera database");
    Online::SpeedCamsServiceLocator::Reset();
    LogStep("stop", "online search");
    if (Search::CSDKSearch* const search = Find(engine, &CEngineContext::Search))
        search->GetGeocoder()->RegisterOnlineSearchProvider(nullptr);
    m_pSearch.reset();
    LogStep("stop", "online incidents");
    engine.Maps().UnregisterSpeedCamerasProvider(m_pIncidents);
    m_pIncidents.reset();
    LogStep("stop", "online fuel prices");
    Online::FuelPricesServiceLocator::Reset();
    LogStep("stop", "online parking");
    Online::ParkingServiceLocator::Reset();
    if (fcd)
    {
        LogStep("stop", "online floating car data");
        Online::FloatingCarDataServiceLocator::Reset();
    }
    LogStep("stop", "online session");
    Online::OnlineServiceLocator::Service().Deinitialize();
    Online::OnlineServiceLocator::Reset();
}
}  // namespace Context
