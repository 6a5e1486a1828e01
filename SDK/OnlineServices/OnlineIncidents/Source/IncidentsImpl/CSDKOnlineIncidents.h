#pragma once

// The client of the incidents service: the mobile speed cameras of an area, offered to the map manager as one of
// its speed-camera providers. It keeps the cameras by 0.3-degree cell (CIncidentCells), prefetches the cells
// around the vehicle every 5 s, on every location update and when the session connects, and announces a cell
// whose cameras changed. Every request goes through the request gate and carries two authorisation headers: the
// request's signature ("X-Morva-Authorization") and the session's bearer token ("Authorization").
//
//   std::shared_ptr<MapReader::ISpeedCamerasProvider> cameras = Online::CreateOnlineIncidentsService(services);
//   maps.RegisterSpeedCamerasProvider(cameras);
//   cameras->GetSpeedCameras(visibleArea).Then(show, Library::InlineExecutor());

#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CIncidentsSettings.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsServices.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Time/Runtime.h"

#include <cstdint>
#include <memory>

namespace Online
{
class CIncidentCells;

class CSDKOnlineIncidents final : public COnlineService,
                                  public MapReader::ISpeedCamerasProvider,
                                  public std::enable_shared_from_this<CSDKOnlineIncidents>
{
public:
    static constexpr const char* kAreaPath = "/api/speedcam/inarea?version=2";
    // A refresh after a failed reply waits this long for the next one.
    static constexpr int kFailureBackOffMs = 60000;
    static constexpr int kRefreshPeriodMs = 5000;

    // Made on the engine thread, after the online session is provided; Start wires the refresh.
    CSDKOnlineIncidents(IncidentsServices services, CIncidentsSettings settings);
    ~CSDKOnlineIncidents() override;
    // Connects the location and session signals, schedules the refresh timer and posts the first refresh.
    void Start();

    // The cameras of one area from the server; the future fails when the reply is no success or the request is
    // never sent.
    Library::CFuture<Cameras> DownloadIncidents(const Library::LONGRECT& area);

    Library::CFuture<Cameras> GetSpeedCameras(const Library::LONGRECT& area) override;
    std::shared_ptr<MapReader::CSpeedCamera> GetSpeedCamera(const MapReader::CObjectId& id) override;

    // The refresh step: sweeps the lapsed cells, then asks for the cells around the vehicle.
    void OnUpdateTimer();
    void OnPositionUpdated(const Position::CLocationBundle& location);
    void OnSSOSession(ISDKOnline::EOnlineStatus status);

    // Whether the last reply failed (engine thread only).
    bool LastDownloadFailed() const { return m_bLastDownloadFailed; }

    // Adds the session's bearer token just before the request is sent.
    void WillProcessRequest(Library::CHttpRequestPtr request) override;

private:
    using CamerasPromise = std::shared_ptr<Library::CPromise<Cameras>>;

    void OnReply(const CamerasPromise& promise, const Library::IHttpResponsePtr& response);
    // On the engine thread at once, else posted there while the service lives.
    void AnnounceChanged(const Library::LONGRECT& cell);

    IncidentsServices m_services;
    const CIncidentsSettings m_settings;
    std::shared_ptr<CIncidentCells> m_pCells;
    uint32_t m_nUpdateTimer = 0;
    Library::Timestamp::Runtime_t m_lastResponseTime;
    bool m_bLastDownloadFailed = false;
};

// The service with the settings of the store, started.
std::shared_ptr<MapReader::ISpeedCamerasProvider> CreateOnlineIncidentsService(IncidentsServices services);
}  // namespace Online
