/*
 * Sends a GET below the installed content root and reduces the reply to a status, a code and a
 * body for the caller's completion. The root is read at the time of the call, so a request already
 * created keeps its URL when a version switch follows. The reply handler owns the completion until
 * the answer comes, and a reply that is not a success reaches it with an empty body.
 */
#include "Library/Source/File/Online/COnlineMapsTLSServer.h"

#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

#include <utility>

namespace Library
{
namespace
{
constexpr int kRequestTimeout = 5000;
}  // namespace

void COnlineMapsTLSServer::SendAsyncRequest(const Root::CString& path, Completion completion)
{
    const Root::CString url =
        Root::CDeletableBaseObjectSingleton<COnlineMapManager>::ref().GetCurrentContentRootUrl() + path;
    CHttpRequestPtr request = CHttpRequest::Create(url, CHttpRequest::GET,
                                                   [completion = std::move(completion)](IHttpResponsePtr response)
                                                   {
                                                       std::vector<uint8_t> body;
                                                       // These defaults stand when there is no response
                                                       // object: an error, code 0 and an empty body.
                                                       ELowHttpResponseStatus status = eLowHttpStatusError;
                                                       int32_t httpCode = 0;
                                                       if (response)
                                                       {
                                                           status = response->GetStatus();
                                                           // The code is passed on for failures too: a 404
                                                           // arrives as eLowHttpStatusError with 404.
                                                           httpCode = response->GetHttpCode();
                                                           if (response->IsSuccess())
                                                               response->GetContent(body);
                                                           // An error page is no chunk: the download failed.
                                                           else if (status == eLowHttpStatusSuccess)
                                                               status = eLowHttpStatusError;
                                                       }
                                                       completion(status, httpCode, body);
                                                   });
    // Asks the server to leave the connection open, so that following chunks can save a new
    // handshake.
    request->SetHttpRequestHeaderVariable("Connection", "keep-alive");
    request->SetUrl(url);
    CHttpRequest::SendRequest(request, /*dispatch=*/false, kRequestTimeout, /*totalTimeout=*/0);
}
}  // namespace Library
