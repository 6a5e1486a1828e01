#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>

namespace Search
{
class CDetailRequest;
class CSearchRequest;

// The online search service, as the online clients implement it; registered with the geocoder front. Its error
// answers come as states (1, 2, 4, 5), not as failures.
class IOnlineSearchProvider
{
public:
    virtual ~IOnlineSearchProvider() = default;

    virtual void SetTimeout(int connectSeconds, int answerSeconds) = 0;
    virtual Library::CFuture<CGeocoderSearchResult> Search(const CSearchRequest& request) = 0;
    virtual Library::CFuture<CGeocoderDetailResult> GetDetail(const CDetailRequest& request) = 0;
    virtual bool IsNetworkAccessAllowed() const = 0;
    virtual bool IsNetworkAccessAvailable() const = 0;
};

// Whether online requests can go to the provider: there is one, and network access is available and allowed.
inline bool IsOnlineUsable(const std::shared_ptr<IOnlineSearchProvider>& provider)
{
    return provider && provider->IsNetworkAccessAvailable() && provider->IsNetworkAccessAllowed();
}
}  // namespace Search
