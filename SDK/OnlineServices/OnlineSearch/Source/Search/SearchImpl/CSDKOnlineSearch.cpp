#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/CSDKOnlineSearch.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

namespace Online
{
bool CSDKOnlineSearch::IsNetworkAccessAllowed() const
{
    const ISDKOnline* session = OnlineServiceLocator::Find();
    return session != nullptr && session->IsNetworkAccessEnabled();
}

bool CSDKOnlineSearch::IsNetworkAccessAvailable() const
{
    const ISDKOnline* session = OnlineServiceLocator::Find();
    return session != nullptr && session->Status() > ISDKOnline::Connecting;
}

Search::ESearchResultState CSDKOnlineSearch::GetNetworkError(const Library::IHttpResponse& response)
{
    switch (response.GetStatus())
    {
    case eLowHttpStatusOffline:
        return Search::NotAvailable;
    case eLowHttpStatusTimeout:
        return Search::OnlineError5;
    default:
        return Search::Error;
    }
}
}  // namespace Online
