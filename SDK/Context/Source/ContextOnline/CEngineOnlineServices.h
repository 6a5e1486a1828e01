#pragma once

#include "Context/Source/ContextEngine/IEngineOnline.h"

#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsServices.h"
#include "Root/Source/String/CString.h"

#include <memory>

namespace MapReader
{
class ISpeedCamerasProvider;
}  // namespace MapReader

namespace Online
{
class ISDKOnlineSearch;
}  // namespace Online

namespace Context
{
// The application's credentials for the online session, from the integrator; never logged. The clients' own
// server addresses and keys come from their settings sections.
struct OnlineCredentials
{
    Root::CString appKey;
    Root::CString appSecret;
};

// The engine's online services: the online session, then the clients of the online services, each in its locator
// (floating car data, parking, fuel prices, the speed-camera database update) or registered with its user (the
// incidents service with the map manager as a speed-camera provider, the online search with the geocoder), made in
// the engine's start-up order and stopped in reverse. Each step is named in the log ("Engine start: online
// parking"). The floating-car-data client follows the position module when the engine makes one.
//
//   Context::CEngineOnlineServices online({.appKey = key, .appSecret = secret});
//   Context::CEngineContext engine({.modules = {Context::EModule::Position}, .online = &online});
//   Online::ParkingServiceLocator::Service().LoadParkingData(position, 500);
class CEngineOnlineServices final : public IEngineOnline
{
public:
    explicit CEngineOnlineServices(OnlineCredentials credentials);
    ~CEngineOnlineServices() override;
    CEngineOnlineServices(const CEngineOnlineServices&) = delete;
    CEngineOnlineServices& operator=(const CEngineOnlineServices&) = delete;

    void Start(CEngineContext& engine) override;
    void Stop() override;

private:
    void StartClients(CEngineContext& engine);

    const OnlineCredentials m_credentials;
    CEngineContext* m_pEngine = nullptr;
    std::shared_ptr<MapReader::ISpeedCamerasProvider> m_pIncidents;
    std::shared_ptr<Online::ISDKOnlineSearch> m_pSearch;
    // What the incidents' cells follow when the engine makes no position module: it never fires.
    Online::IncidentsServices::LocationSignal m_noLocations;
};
}  // namespace Context
