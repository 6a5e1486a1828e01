#pragma once

// Text search over the loaded maps, typed coordinates and the application's own records, and the details of its
// results. Answers come on the main thread through two signals that every receiver sees, each with its very request,
// by which a receiver knows its own (two searches of one text are two requests). A new search cancels the one still
// running, which then answers Cancelled with no results.
//
//   Morva::Search::Geocoder& geocoder = *Morva::Search::Geocoder::SharedGeocoder();
//   geocoder.SearchCompleted.connect(&listener, &CListener::OnResults);
//   auto request = std::make_shared<Morva::Search::SearchRequest>(
//       Morva::Search::SearchRequest{.query = "Avenue Princesse Grace", .location = {43.7384, 7.4246}});
//   geocoder.Search(request);   // answered once by SearchCompleted with this request

#include "Core/Private/MorvaSigslot.h"
#include "Core/Search/SearchDataProviders.h"
#include "Core/Search/SearchRequest.h"
#include "Core/Search/SearchResult.h"
#include "Core/Search/SearchResultDetail.h"
#include "Core/Search/SearchResultState.h"

#include <memory>
#include <string>

namespace Morva::Search
{
class GeocoderSignals
{
public:
    virtual ~GeocoderSignals() = default;

    // On the main thread; connect and disconnect there too. The request answered, its results in ranked order.
    Sigslot::signal<const std::shared_ptr<const SearchRequest>&, SearchResultState, const SearchResults&>
        SearchCompleted;
    // Null detail when there is none.
    Sigslot::signal<const std::shared_ptr<const DetailRequest>&, SearchResultState,
                    const std::shared_ptr<SearchResultDetail>&>
        DetailCompleted;
};

class Geocoder : public GeocoderSignals
{
public:
    // The process's geocoder, made on first use; from any thread.
    static Geocoder* SharedGeocoder();

    // Returns at once: false, and no answer, for no request; otherwise answered once by SearchCompleted with this
    // very request.
    virtual bool Search(const std::shared_ptr<const SearchRequest>& request) = 0;
    // False, and no answer, for no request or a request without a result id; otherwise answered once by
    // DetailCompleted.
    virtual bool GetDetail(const std::shared_ptr<const DetailRequest>& request) = 0;
    // The application's records that every search looks through.
    virtual std::shared_ptr<SearchDataProviders> GetDataProviders() = 0;
};
}  // namespace Morva::Search
