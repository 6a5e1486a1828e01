/*
 * Decides from the online status whether a request is refused, queued or processed, before the
 * HTTP client underneath takes it. AddRequest applies the status at the time of the call, while
 * OnlineStatusChanged starts, pauses or empties the queue as the status moves. Requests refused or
 * dropped on the way are described by NotSentStatus, failed answers by FailedResponseStatus.
 */
#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "Library/Source/Http/HttpRequest/UrlForLog.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <utility>

namespace Online
{
COnlineService::COnlineService(bool bNeedsSession) : m_bNeedsSession(bNeedsSession)
{
    ISDKOnline& session = OnlineServiceLocator::Service();
    // The signal reports only later changes, so the current status is read once here. The session
    // must already be provided to the locator.
    EnableProcessing(session.Status() == ISDKOnline::Connected);
    session.m_OnlineStatusChanged.connect(this, &COnlineService::OnlineStatusChanged);
    session.m_OnlineServicesTimeoutChanged.connect(this, &COnlineService::SetTimeoutSlot);
}

Library::HttpRequestHandle COnlineService::AddRequest(Library::CHttpRequestPtr request, ERequestPriority priority)
{
    switch (OnlineServiceLocator::Service().Status())
    {
    case ISDKOnline::Offline:
        EnableProcessing(false);
        // Through UrlForLog: the query of a request carries keys and tokens.
        MORVA_LOG(Warn) << "No internet connection, unable to send http request! ("
                        << Library::UrlForLog(request ? request->Url() : Root::CString()) << ")";
        return RefusedRequest;
    case ISDKOnline::NotAuthenticated:
    case ISDKOnline::Connecting:
        // A gate that needs a session accepts the request but holds it until Connected switches
        // processing on; one that needs none sends it right away.
        EnableProcessing(!m_bNeedsSession);
        break;
    case ISDKOnline::NoSession:
        if (m_bNeedsSession)
        {
            EnableProcessing(false);
            // Ten requests refused in a row log one warning; the next status signal rearms it.
            if (!std::exchange(m_bNoSessionSaid, true))
                MORVA_LOG(Warn) << "No SSO session, unable to send http request!";
            return RefusedRequest;
        }
        EnableProcessing(true);
        break;
    case ISDKOnline::Connected:
        EnableProcessing(true);
        break;
    }
    return CHttpClient::AddRequest(std::move(request), priority);
}

void COnlineService::OnlineStatusChanged(ISDKOnline::EOnlineStatus status)
{
    m_bNoSessionSaid = false;
    // Pauses even a gate that needs no session; its next AddRequest switches processing on again
    // unless the status is Offline.
    EnableProcessing(status == ISDKOnline::Connected);
    if (status == ISDKOnline::Offline || (status == ISDKOnline::NoSession && m_bNeedsSession))
        CancelAllRequests();
}

void COnlineService::SetTimeoutSlot(int requestTimeout, int totalTimeout)
{
    SetTimeout(requestTimeout, totalTimeout);
}

Library::AsyncTaskStatus COnlineService::NotSentStatus()
{
    return Library::AsyncTaskStatus(OnlineServiceLocator::Service().Status() == ISDKOnline::Offline
                                        ? Library::AsyncTaskStatus::NoInternetConnection
                                        : Library::AsyncTaskStatus::HttpRequestError);
}

Library::AsyncTaskStatus COnlineService::FailedResponseStatus(const Library::IHttpResponse& response)
{
    // The exchange itself worked but the server answered with an error code: a 404 becomes
    // HttpConnectionError with the text "404". Transport failures are converted below.
    if (response.GetStatus() == eLowHttpStatusSuccess)
        return Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpConnectionError,
                                        Root::CStringConversion::ToString(response.GetHttpCode()));
    return Library::AsyncTaskStatus::ConvertELowHttpResponseStatus(response.GetStatus(), response.GetHttpCode(),
                                                                   response.GetErrorMessage());
}
}  // namespace Online
