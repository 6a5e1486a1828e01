#pragma once

#include "OnlineServices/OnlineParking/Source/ParkingImpl/COnlineParkingSettings.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ISDKOnlineParking.h"

#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

#include <memory>
#include <mutex>

namespace Online
{
// One parking query: its signed request, sent once; the answer completes it on the engine thread with the places
// (Success), with no places and "Failed to process parking response data" (HttpResponseError) when the answer
// cannot be read, or with the network's outcome. A cancelled task completes nobody.
class CParkingDataTask final : public Library::CAsyncTask<const std::vector<CParkingData>&, const float>,
                               public std::enable_shared_from_this<CParkingDataTask>
{
public:
    // Signed at the current time; the request holds only a weak reference to the task.
    static std::shared_ptr<CParkingDataTask> CreateTask(const COnlineParkingSettings& settings,
                                                        Library::LONGPOSITION position, unsigned int radius);

    void Cancel() override;
    void RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext context) override;

private:
    explicit CParkingDataTask(uint32_t timeoutMs) : m_nTimeoutMs(timeoutMs) {}

    void OnReply(const Library::IHttpResponse& response);
    Library::CHttpRequestPtr TakeRequest();

    const uint32_t m_nTimeoutMs;
    std::mutex m_requestMutex;
    // Until the answer comes.
    Library::CHttpRequestPtr m_request;
};
}  // namespace Online
