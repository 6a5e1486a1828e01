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
class ISDKOnline;
class ISDKOnlineRemoteControl;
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

// The engine's online services, each in its locator or registered with its user, in the engine's start-up order:
// the online session first; then, once it has answered, floating car data, online traffic, parking, fuel prices,
// incidents (registered with the map manager as a speed-camera provider) and online search (with the geocoder), the
// remote control (made, not run) and the speed-camera database update, and the floating-car-data client run; the
// online routing service just before routing. They stop in reverse, the session last. Each step is named in the log
// ("Engine start: online parking"). A client over a module the engine does not make is not made: floating car data
// and online traffic follow the position module, online traffic the traffic module too, online routing the routing
// module.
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

    Library::CFuture<bool> StartSession(CEngineContext& engine) override;
    bool IsSessionOffline() const override;
    void StartClients(CEngineContext& engine) override;
    void StartRouting(CEngineContext& engine) override;
    void StopClients() override;
    void StopRouting() override;
    void StopSession() override;

    // The session from its start to its stop, else null.
    Online::ISDKOnline* Session() const { return m_pSession; }
    // The developer remote control from the clients' start to their stop, stopped until it is run; else null.
    Online::ISDKOnlineRemoteControl* RemoteControl() const;

private:
    const OnlineCredentials m_credentials;
    Online::ISDKOnline* m_pSession = nullptr;
    // From the clients' start to their stop.
    CEngineContext* m_pEngine = nullptr;
    std::shared_ptr<MapReader::ISpeedCamerasProvider> m_pIncidents;
    std::shared_ptr<Online::ISDKOnlineSearch> m_pSearch;
    // What the incidents' cells follow when the engine makes no position module: it never fires.
    Online::IncidentsServices::LocationSignal m_noLocations;
};
}  // namespace Context
