#include "OnlineServices/OnlineParking/Source/ParkingImpl/CParkingDataTask.h"

#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingReply.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingRequestUrl.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "PAL/System/CLowTime.h"

#include <utility>

namespace Online
{
std::shared_ptr<CParkingDataTask> CParkingDataTask::CreateTask(const COnlineParkingSettings& settings,
                                                               Library::LONGPOSITION position, unsigned int radius)
{
    std::shared_ptr<CParkingDataTask> task(new CParkingDataTask(settings.m_nTimeoutMs));
    const CParkingRequest signedRequest =
        SignedParkingRequest(settings, position, radius, CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime()));
    task->m_request = Library::CHttpRequest::Create(
        signedRequest.m_strUrl, Library::CHttpRequest::GET,
        [weakTask = std::weak_ptr<CParkingDataTask>(task)](Library::IHttpResponsePtr response)
        {
            if (const std::shared_ptr<CParkingDataTask> task = weakTask.lock())
                task->OnReply(*response);
        });
    task->m_request->SetHttpRequestHeaderVariable("Authorization", signedRequest.m_strAuthorization);
    return task;
}

void CParkingDataTask::Cancel()
{
    CAsyncTask::Cancel();
    Library::CHttpRequest::Cancel(TakeRequest());
}

void CParkingDataTask::RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext)
{
    SetCompletionHandler(std::move(handler), Library::ECallbackContext::Dispatcher);
    Library::CHttpRequestPtr request;
    {
        std::lock_guard lock(m_requestMutex);
        request = m_request;
    }
    Library::CHttpRequest::SendRequest(request, /*dispatch=*/true, /*connectionTimeout=*/0,
                                       static_cast<int>(m_nTimeoutMs));
}

void CParkingDataTask::OnReply(const Library::IHttpResponse& response)
{
    if (IsCancelled())
        return;
    TakeRequest();
    if (!response.IsSuccess())
    {
        Completed({}, COnlineService::FailedResponseStatus(response));
        return;
    }
    bool ok = false;
    const std::vector<CParkingData> places = ReadParkingReply(response.GetContent(), ok);
    Completed(places, ok ? Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success)
                         : Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpResponseError,
                                                    "Failed to process parking response data"));
}

Library::CHttpRequestPtr CParkingDataTask::TakeRequest()
{
    std::lock_guard lock(m_requestMutex);
    return std::exchange(m_request, nullptr);
}
}  // namespace Online
