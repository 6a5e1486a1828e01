#include "OnlineServices/OnlineFloatingCarData/Source/CSDKOnlineFloatingCarData.h"

#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/FcdRecord.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/FcdMessage.h"

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/Network/CLowNet.h"
#include "PAL/System/CLowTime.h"

#include <utility>

namespace Online
{
namespace
{
constexpr int32_t kSamplingMs = 5000;
constexpr int32_t kSendingMs = 60000;
// A session id lasts while records keep coming and uploads end within this.
constexpr uint32_t kSessionIdleMs = 1200000;
}  // namespace

CSDKOnlineFloatingCarData::CSDKOnlineFloatingCarData(FloatingCarDataServices services, COnlineFcdSettings settings)
    : m_services(std::move(services)), m_settings(std::move(settings))
{
}

CSDKOnlineFloatingCarData::~CSDKOnlineFloatingCarData()
{
    StopCollecting();
    disconnect_all();
}

void CSDKOnlineFloatingCarData::RunService(bool run)
{
    if (run == m_bRunning)
        return;
    m_bRunning = run;
    if (run)
    {
        m_services.m_session.m_OnlineStatusChanged.connect(this, &CSDKOnlineFloatingCarData::OnOnlineStatusChanged);
        return;
    }
    m_services.m_session.m_OnlineStatusChanged.disconnect(this);
    StopCollecting();
}

void CSDKOnlineFloatingCarData::OnOnlineStatusChanged(ISDKOnline::EOnlineStatus status)
{
    if (status == ISDKOnline::Offline)
        StopCollecting();
    else if (status == ISDKOnline::NoSession || status == ISDKOnline::Connected)
        StartCollecting();
}

void CSDKOnlineFloatingCarData::StartCollecting()
{
    if (m_nSamplingTimer != 0 || m_nSendingTimer != 0)
        return;
    m_services.m_position.m_locationUpdated.connect(this, &CSDKOnlineFloatingCarData::OnLocationUpdated);
    m_nSamplingTimer = m_services.m_timer.Schedule(
        nullptr, kSamplingMs, [this] { SaveData(); }, /*repeat=*/true);
    m_nSendingTimer = m_services.m_timer.Schedule(
        nullptr, kSendingMs, [this] { SendData(); }, /*repeat=*/true);
}

void CSDKOnlineFloatingCarData::StopCollecting()
{
    m_services.m_position.m_locationUpdated.disconnect(this);
    m_services.m_timer.Cancel(std::exchange(m_nSamplingTimer, 0));
    m_services.m_timer.Cancel(std::exchange(m_nSendingTimer, 0));
}

void CSDKOnlineFloatingCarData::OnLocationUpdated(const Position::CLocationBundle& bundle)
{
    if (m_services.m_isPositionSimulated())
        return;
    m_samples.Offer(bundle);
}

void CSDKOnlineFloatingCarData::SaveData()
{
    const Position::CLocation previous = m_samples.Previous().m_raw;
    const Position::CLocation current = m_samples.Current().m_raw;
    if (!previous.IsValid() || !current.IsValid())
        return;
    Library::CDispatcher& dispatcher = m_services.m_dispatcher;
    // The continuations work on copies: later samples do not change the record of this tick.
    m_services.m_reverseGeocoder.GetSelectionAsync(previous.m_position.l())
        .Then(
            "FcdPlace",
            [previous, current, records = m_records,
             &dispatcher](Library::CFuture<Search::IReverseSearchResult::Handle> found)
            {
                if (found.HasException())
                    return;
                const Search::IReverseSearchResult::Handle place = found.GetValue();
                if (place == nullptr)
                    return;
                // No country on a bridge or in a tunnel: the road above or below may be across a border.
                const std::shared_ptr<MapReader::IRoadExtended> road = place->GetRoadData();
                if (road != nullptr && road->GetAttribute().GetAttribute(MapReader::Brunnel) != 0)
                    return;
                place->GetDescription().Then(
                    "FcdRecord",
                    [previous, current, records](Library::CFuture<Search::IReverseSearchDetail::Ptr> described)
                    {
                        if (described.HasException())
                            return;
                        const Search::IReverseSearchDetail::Ptr detail = described.GetValue();
                        if (detail == nullptr)
                            return;
                        records->push_back(MakeFcdRecord(previous, current, detail->GetName(Search::CountryIso),
                                                         ConvertNetworkType(CLowNet::NetAvailableTypes())));
                    },
                    dispatcher);
            },
            dispatcher);
}

void CSDKOnlineFloatingCarData::SendData()
{
    const uint32_t now = CLowTime::TimeGetTickApp();
    const FcdDevice device = FcdDevice::OfThisDevice();
    if (m_strSessionId.IsEmpty() || m_records->empty() || now - m_nLastUploadTime > kSessionIdleMs)
        m_strSessionId = GenerateFcdSessionId(CLowTime::TimeGetCurrentTime(), device.m_strDeviceId);
    if (m_strToken.IsEmpty())
        m_strToken =
            SharedAccessSignatureToken(m_settings.m_strServiceHost, m_settings.m_strSenderKeyName,
                                       m_settings.m_strSenderKey, SharedAccessExpiry(CLowTime::TimeGetCurrentTime()));

    std::vector<uint8_t> body(m_records->size() * TFcdEntity::kSize);
    uint8_t* out = body.data();
    for (const TFcdEntity& record : *m_records)
        out = record.Serialize(out);
    m_records->clear();

    auto uploader = std::make_unique<CFCDUploader>(m_services.m_timer, m_settings.m_strServiceUrl, std::move(body),
                                                   FcdMessageHeaders(m_strToken, m_strSessionId, device));
    CFCDUploader* sending = uploader.get();
    sending->m_uploadFinished.connect(this, &CSDKOnlineFloatingCarData::OnUploadFinished);
    m_uploaders.emplace(sending, std::move(uploader));
    sending->Upload();
}

void CSDKOnlineFloatingCarData::OnUploadFinished(CFCDUploader* uploader, bool)
{
    m_nLastUploadTime = CLowTime::TimeGetTickApp();
    const auto found = m_uploaders.find(uploader);
    if (found == m_uploaders.end())
        return;
    // Not while it emits: the uploader goes once the engine thread is back from it.
    std::shared_ptr<CFCDUploader> finished(std::move(found->second));
    m_uploaders.erase(found);
    m_services.m_dispatcher.RunAsync(
        Library::CDispatchedHandler::Create(nullptr, [finished]() mutable { finished.reset(); }));
}

std::unique_ptr<ISDKOnlineFloatingCarData> CreateOnlineFloatingCarDataService(FloatingCarDataServices services)
{
    return std::make_unique<CSDKOnlineFloatingCarData>(std::move(services), COnlineFcdSettings::Load());
}
}  // namespace Online
