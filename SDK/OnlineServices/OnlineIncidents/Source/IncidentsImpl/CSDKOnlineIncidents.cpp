#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CSDKOnlineIncidents.h"

#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CIncidentCells.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsReply.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/RequestSignature.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Online
{
CSDKOnlineIncidents::CSDKOnlineIncidents(IncidentsServices services, CIncidentsSettings settings)
    : COnlineService(/*bNeedsSession=*/true), m_services(std::move(services)), m_settings(std::move(settings))
{
}

CSDKOnlineIncidents::~CSDKOnlineIncidents()
{
    if (m_nUpdateTimer != 0)
        m_services.timer.Cancel(m_nUpdateTimer);
    // Under the signal's own lock: a location may come on another thread while the service goes.
    m_services.locationUpdated.disconnect(this);
    // While the members are still there: a cancelled request's completion never runs, its promise is abandoned.
    CancelAllRequests();
}

void CSDKOnlineIncidents::Start()
{
    std::weak_ptr<CSDKOnlineIncidents> weak = weak_from_this();
    m_pCells = CIncidentCells::Create(
        m_settings.m_nUpdateIntervalSec, [this](const Library::LONGRECT& cell) { return DownloadIncidents(cell); },
        [weak](const Library::LONGRECT& cell)
        {
            if (const std::shared_ptr<CSDKOnlineIncidents> service = weak.lock())
                service->AnnounceChanged(cell);
        });
    m_services.locationUpdated.connect(this, &CSDKOnlineIncidents::OnPositionUpdated);
    OnlineServiceLocator::Service().m_OnlineStatusChanged.connect(this, &CSDKOnlineIncidents::OnSSOSession);
    const auto refresh = [weak]
    {
        if (const std::shared_ptr<CSDKOnlineIncidents> service = weak.lock())
            service->OnUpdateTimer();
    };
    m_nUpdateTimer = m_services.timer.Schedule("IncidentsRefresh", kRefreshPeriodMs, refresh, /*repeat=*/true);
    m_services.dispatcher.RunAsync(Library::CDispatchedHandler::Create("IncidentsFirstRefresh", refresh));
}

Library::CFuture<CSDKOnlineIncidents::Cameras> CSDKOnlineIncidents::DownloadIncidents(const Library::LONGRECT& area)
{
    const Root::CString body = AreaBody(area);
    auto promise = std::make_shared<Library::CPromise<Cameras>>();
    Library::CFuture<Cameras> future = promise->GetFuture();
    std::weak_ptr<CSDKOnlineIncidents> weak = weak_from_this();
    Library::CHttpRequestPtr request =
        Library::CHttpRequest::Create(m_settings.m_strDownloadIncidentsUrl + kAreaPath, Library::CHttpRequest::POST,
                                      [weak, promise](Library::IHttpResponsePtr response)
                                      {
                                          if (const std::shared_ptr<CSDKOnlineIncidents> service = weak.lock())
                                              service->OnReply(promise, response);
                                      });
    const int64_t unixSeconds = CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime());
    request->SetHttpRequestHeaderVariable("X-Morva-Authorization",
                                          SignRequest(m_settings.m_nRequestSigningKey, unixSeconds, kAreaPath, body));
    request->SetHttpContent(Library::CHttpContent(body), Library::CHttpContentType::Json);
    // The caller may hold the cells' request lock: the gate sees the request on the engine thread, later.
    m_services.dispatcher.RunAsync(
        Library::CDispatchedHandler::Create("IncidentsRequest",
                                            [weak, request]
                                            {
                                                if (const std::shared_ptr<CSDKOnlineIncidents> service = weak.lock())
                                                    service->AddRequest(request, Normal);
                                            }));
    return future;
}

void CSDKOnlineIncidents::WillProcessRequest(Library::CHttpRequestPtr request)
{
    request->SetHttpRequestHeaderVariable("Authorization",
                                          Root::CString("Bearer ") + OnlineServiceLocator::Service().AccessToken());
}

void CSDKOnlineIncidents::OnReply(const CamerasPromise& promise, const Library::IHttpResponsePtr& response)
{
    m_lastResponseTime = Library::Timestamp::Runtime_t::Now();
    if (response && response->IsSuccess())
    {
        // A success that is no answer of the service (a proxy's page, a cut list) keeps the cell's cameras.
        if (std::optional<Cameras> cameras = ParseIncidents(response->GetContent()))
        {
            m_bLastDownloadFailed = false;
            promise->SetValue(std::move(*cameras));
            return;
        }
        m_bLastDownloadFailed = true;
        MORVA_LOG(Warn) << "Downloading incidents failed: the reply is no list of speed cameras";
        promise->SetException(std::make_exception_ptr(
            std::runtime_error("incidents download failed: the reply is no list of speed cameras")));
        return;
    }
    m_bLastDownloadFailed = true;
    std::string reason = "no response";
    if (response)
    {
        MORVA_LOG(Warn) << "Downloading incidents failed with http code: " << response->GetHttpCode()
                        << ", error msg: '" << response->GetErrorMessage() << "'";
        const Root::CString why = Library::AsyncTaskStatus::ConvertELowHttpResponseStatus(response->GetStatus(), 0,
                                                                                          response->GetErrorMessage())
                                      .GetMessage();
        reason = response->GetHttpCode() > 0 ? "http code " + std::to_string(response->GetHttpCode())
                 : why.IsEmpty()             ? std::string("no HTTP answer")
                                             : std::string(why.GetBuffer());
    }
    // The reason travels to whoever waits for the area.
    promise->SetException(std::make_exception_ptr(std::runtime_error("incidents download failed: " + reason)));
}

Library::CFuture<CSDKOnlineIncidents::Cameras> CSDKOnlineIncidents::GetSpeedCameras(const Library::LONGRECT& area)
{
    return m_pCells->GetSpeedCameras(area);
}

std::shared_ptr<MapReader::CSpeedCamera> CSDKOnlineIncidents::GetSpeedCamera(const MapReader::CObjectId& id)
{
    return m_pCells->GetSpeedCamera(id);
}

void CSDKOnlineIncidents::OnUpdateTimer()
{
    m_pCells->RemoveCachedCellRefs();
    m_pCells->RemoveExpiredTiles();
    const Library::LONGPOSITION vehicle = m_services.vehiclePosition();
    if (!vehicle.IsValid())
        return;
    if (m_bLastDownloadFailed && Library::Timestamp::Runtime_t::Now() - m_lastResponseTime < kFailureBackOffMs)
        return;
    Library::LONGRECT around(vehicle.lX, vehicle.lY, vehicle.lX, vehicle.lY);
    around.GrowBy(CIncidentCells::kCellSize, CIncidentCells::kCellSize);
    GetSpeedCameras(around);
}

void CSDKOnlineIncidents::OnPositionUpdated(const Position::CLocationBundle&)
{
    // The signal may come on another thread; the refresh runs on the engine thread.
    std::weak_ptr<CSDKOnlineIncidents> weak = weak_from_this();
    m_services.dispatcher.RunAsync(Library::CDispatchedHandler::Create("IncidentsLocation",
                                                                       [weak]
                                                                       {
                                                                           if (const auto service = weak.lock())
                                                                               service->OnUpdateTimer();
                                                                       }));
}

void CSDKOnlineIncidents::OnSSOSession(ISDKOnline::EOnlineStatus status)
{
    if (status == ISDKOnline::Connected)
        OnUpdateTimer();
}

void CSDKOnlineIncidents::AnnounceChanged(const Library::LONGRECT& cell)
{
    if (CLowThread::ThreadIsMain())
    {
        DataChanged.emit(cell);
        return;
    }
    std::weak_ptr<CSDKOnlineIncidents> weak = weak_from_this();
    m_services.dispatcher.RunAsync(Library::CDispatchedHandler::Create("IncidentsChanged",
                                                                       [weak, cell]
                                                                       {
                                                                           if (const auto service = weak.lock())
                                                                               service->DataChanged.emit(cell);
                                                                       }));
}

std::shared_ptr<MapReader::ISpeedCamerasProvider> CreateOnlineIncidentsService(IncidentsServices services)
{
    auto service = std::make_shared<CSDKOnlineIncidents>(std::move(services), CIncidentsSettings::Load());
    service->Start();
    return service;
}
}  // namespace Online
