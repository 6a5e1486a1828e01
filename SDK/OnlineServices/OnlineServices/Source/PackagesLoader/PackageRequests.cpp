#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageRequests.h"

namespace Online
{
Library::CHttpRequestPtr PackageRequest(const char* path, const Root::CString& body)
{
    auto request = Library::CHttpRequest::Create(path, Library::CHttpRequest::POST, nullptr);
    request->SetHttpContent(Library::CHttpContent(body), Library::CHttpContentType::FormUrlEncoded);
    return request;
}

Root::CString InstallDoneBody(const Root::CString& packageId, const std::vector<Root::CString>& removedIds)
{
    Root::CString body = Root::CString("ids=") + packageId;
    for (const Root::CString& removed : removedIds)
        body += Root::CString(",") + removed;
    return body;
}
}  // namespace Online
