/*
 * Returns the provider's own future unchanged, with no pool or waiting of its own; without a
 * provider the future is already complete, so the caller handles both cases alike.
 */
#include "Search/Source/Search/Geocoder/COnlineGeocoder.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/IOnlineSearchProvider.h"

namespace Search
{
Library::CFuture<CGeocoderSearchResult> COnlineGeocoder::Search(CFTSearchTask& task, const std::vector<Root::CString>&)
{
    const std::shared_ptr<IOnlineSearchProvider>& provider = task.GetOnlineSearchProvider();
    if (!provider)
        return Library::MakeReadyFuture(CGeocoderSearchResult{NotAvailable, {}});
    return provider->Search(task.GetRequest());
}
}  // namespace Search
