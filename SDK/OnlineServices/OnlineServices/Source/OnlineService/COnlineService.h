#pragma once

// The request gate: the HTTP client that every online client derives from. From the online session's status it
// decides whether a request is sent now, waits in the client's queue or is refused, and it follows the session's
// status and time-out broadcasts. A session client (one whose requests need the access token) holds its requests
// while the session connects and refuses them without a session. Used on the engine thread.
//
//   class CTrafficClient : public Online::COnlineService
//   {
//   public:
//       CTrafficClient() : COnlineService(/*bNeedsSession=*/true) {}
//   };
//   Library::HttpRequestHandle handle = client.AddRequest(request, Library::CHttpClient::Normal);
//   if (handle == Online::COnlineService::RefusedRequest)
//       Fail(Online::COnlineService::NotSentStatus());

#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Library/Source/Http/HttpClient/HttpClient.h"
#include "Library/Source/Http/HttpRequest/IHttpResponse.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"

namespace Online
{
class COnlineService : public Library::CHttpClient
{
public:
    // What AddRequest returns for a request it refuses: not queued, its completion never called.
    static constexpr Library::HttpRequestHandle RefusedRequest = -1;

    // Sending is on while the session is Connected; the session must be provided and outlive the client.
    explicit COnlineService(bool bNeedsSession);

    using CHttpClient::AddRequest;
    // Queues the request, or refuses it: while Offline, and, for a session client, while there is no session.
    Library::HttpRequestHandle AddRequest(Library::CHttpRequestPtr request, ERequestPriority priority) override;

    // Slots of the session's broadcasts.
    virtual void OnlineStatusChanged(ISDKOnline::EOnlineStatus status);
    void SetTimeoutSlot(int requestTimeout, int totalTimeout);

    // How a request that a gate refused or dropped ends for its owner: no internet connection while the session
    // is Offline, else a request error.
    static Library::AsyncTaskStatus NotSentStatus();
    // How a response that is no success ends for its owner: an answer with a code outside 200 to 299 (which the
    // platform counts as an exchange that worked) is an HTTP error with its code; any other outcome is converted
    // by Library::AsyncTaskStatus::ConvertELowHttpResponseStatus.
    static Library::AsyncTaskStatus FailedResponseStatus(const Library::IHttpResponse& response);

private:
    const bool m_bNeedsSession;
    // The refusal for want of a session said once until the session's state changes: a service that asks on and on
    // (a tile a frame) would say it hundreds of times.
    bool m_bNoSessionSaid = false;
};
}  // namespace Online
