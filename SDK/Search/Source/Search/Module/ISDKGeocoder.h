#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Root/Source/String/CString.h"

#include <memory>

namespace Search
{
class CDetailRequest;
class CSearchRequest;
class IOnlineSearchProvider;

// The text search of the engine and the details of its results.
//
//   Search::ISDKGeocoder* geocoder = Search::ISDKSearch::SharedInstance()->GetGeocoder();
//   geocoder->Search(Search::CSearchRequest("Rue Grimaldi 12")).Then(..., Library::InlineExecutor());
class ISDKGeocoder
{
public:
    virtual ~ISDKGeocoder() = default;

    // Used by the searches started after the call.
    virtual void RegisterOnlineSearchProvider(std::shared_ptr<IOnlineSearchProvider> provider) = 0;
    // Cancels the running search of the request's id and starts this one; the future fails with the reason when
    // a geocoder fails or the module is not initialised.
    virtual Library::CFuture<CGeocoderSearchResult> Search(const CSearchRequest& request) = 0;
    virtual Library::CFuture<CGeocoderDetailResult> GetDetail(const CDetailRequest& request) = 0;
    // A cancelled search still completes, with state Cancelled and no results.
    virtual void Cancel(const Root::CString& id) = 0;
    virtual void CancelAll() = 0;
};
}  // namespace Search
