#pragma once

#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Library
{
class CTimer;
}  // namespace Library

namespace Online
{
// One floating-car-data message in flight, through the request gate (no session needed). It waits 30 s at most for
// an answer; a time-out or a transient failure is retried three times, 5 s apart; a permanent failure (no HTTP code,
// 306, 4xx, 501, 505) ends it at once. It announces its end once, on the engine thread, where it is used.
class CFCDUploader final : public COnlineService
{
public:
    using Headers = std::map<Root::CString, Root::CString>;

    static constexpr int32_t kTimeoutMs = 30000;
    static constexpr int32_t kRetryDelayMs = 5000;
    static constexpr int32_t kRetries = 3;

    // Schedules nothing until Upload. The timer outlives the uploader.
    CFCDUploader(Library::CTimer& timer, Root::CString url, std::vector<uint8_t>&& body, Headers&& headers);
    // Cancels its time-out and retry.
    ~CFCDUploader() override;

    // Sends the message (again).
    void Upload();

    // The uploader and whether the message was delivered.
    sigslot::signal<CFCDUploader*, bool> m_uploadFinished;

private:
    void OnReply(const Library::IHttpResponse& response);
    void OnTimeout();
    void Retry();
    void OnRetry();

    Library::CTimer& m_timer;
    const Root::CString m_strUrl;
    const std::vector<uint8_t> m_body;
    const Headers m_headers;
    int32_t m_nRetryCount = 0;
    uint32_t m_nTimeoutTimer = 0;
    uint32_t m_nRetryTimer = 0;
};
}  // namespace Online
