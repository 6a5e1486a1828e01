#pragma once

#include "OnlineServices/OnlineFloatingCarData/Source/COnlineFcdSettings.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/CFcdSampleSelection.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/TFcdEntity.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/CFCDUploader.h"
#include "OnlineServices/OnlineFloatingCarData/Source/ISDKOnlineFloatingCarData.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Library
{
class CDispatcher;
class CTimer;
}  // namespace Library
namespace Position
{
class IPositionSignals;
}  // namespace Position
namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Online
{
// What the service works with, each outliving it.
struct FloatingCarDataServices
{
    Library::CDispatcher& m_dispatcher;
    Library::CTimer& m_timer;
    ISDKOnline& m_session;
    Position::IPositionSignals& m_position;
    // Whether the position's current source is the simulator.
    std::function<bool()> m_isPositionSimulated;
    Search::ISDKReverseGeocoder& m_reverseGeocoder;
};

// Everything runs on the engine thread: the signals, the timers, the reverse searches' continuations and the
// replies.
class CSDKOnlineFloatingCarData final : public ISDKOnlineFloatingCarData, public sigslot::has_slots<>
{
public:
    CSDKOnlineFloatingCarData(FloatingCarDataServices services, COnlineFcdSettings settings);
    // Stops collecting; the messages in flight are dropped.
    ~CSDKOnlineFloatingCarData() override;

    void RunService(bool run) override;

private:
    void OnOnlineStatusChanged(ISDKOnline::EOnlineStatus status);
    void StartCollecting();
    void StopCollecting();
    void OnLocationUpdated(const Position::CLocationBundle& bundle);
    // Every 5 s: a record of the move between the two latest samples, once the reverse search has told the country.
    void SaveData();
    // Every 60 s: the buffered records as one message.
    void SendData();
    void OnUploadFinished(CFCDUploader* uploader, bool success);

    FloatingCarDataServices m_services;
    const COnlineFcdSettings m_settings;
    bool m_bRunning = false;
    uint32_t m_nSamplingTimer = 0;
    uint32_t m_nSendingTimer = 0;
    CFcdSampleSelection m_samples;
    // Shared with the reverse searches under way, which append to it on the engine thread.
    std::shared_ptr<std::vector<TFcdEntity>> m_records = std::make_shared<std::vector<TFcdEntity>>();
    Root::CString m_strSessionId;
    Root::CString m_strToken;
    uint32_t m_nLastUploadTime = 0;  // run time, milliseconds
    std::map<CFCDUploader*, std::unique_ptr<CFCDUploader>> m_uploaders;
};

std::unique_ptr<ISDKOnlineFloatingCarData> CreateOnlineFloatingCarDataService(FloatingCarDataServices services);
}  // namespace Online
