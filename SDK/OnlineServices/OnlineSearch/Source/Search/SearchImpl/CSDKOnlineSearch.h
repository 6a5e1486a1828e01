#pragma once

// The base of the online search services: the network-access queries that the online session answers, and the
// search state of a failed response.
//
//   if (!response->IsSuccess())
//       promise->SetValue({Online::CSDKOnlineSearch::GetNetworkError(*response), {}});

#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/ISDKOnlineSearch.h"

#include "Library/Source/Http/HttpRequest/IHttpResponse.h"

namespace Online
{
class CSDKOnlineSearch : public ISDKOnlineSearch
{
public:
    // The application allows network access (the online session's flag).
    bool IsNetworkAccessAllowed() const override;
    // The online session is in one of its connected states (NoSession or Connected).
    bool IsNetworkAccessAvailable() const override;

    // NotAvailable (2) for a device offline, OnlineError5 (5) for a time-out, Error (1) for anything else, an
    // answer with a code outside 200 to 299 included.
    static Search::ESearchResultState GetNetworkError(const Library::IHttpResponse& response);
};
}  // namespace Online
