/*
 * Keeps the public geocoder's answers so that a test can wait for them by count and look at them
 * afterwards. Searches and details go to two separate lists, so their order relative to each other
 * is not kept. The lists are public, and a test may clear them between rounds to count from zero.
 */
#pragma once

#include "Core/Search/Geocoder.h"

#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
// Every answer of the public geocoder while it lives, in the order they arrived on the main thread.
class GeocoderRecorder : public Morva::Sigslot::has_slots<>
{
public:
    struct Search
    {
        // Holding the request itself lets a test match an answer by identity, even when two
        // requests carry the same text.
        std::shared_ptr<const Morva::Search::SearchRequest> request;
        std::string query;
        Morva::Search::SearchResultState state;
        Morva::Search::SearchResults results;
    };
    struct Detail
    {
        std::shared_ptr<const Morva::Search::DetailRequest> request;
        Morva::Search::SearchResultState state;
        std::shared_ptr<Morva::Search::SearchResultDetail> detail;
    };

    explicit GeocoderRecorder(Morva::Search::Geocoder& geocoder)
    {
        geocoder.SearchCompleted.connect(this, &GeocoderRecorder::OnSearch);
        geocoder.DetailCompleted.connect(this, &GeocoderRecorder::OnDetail);
    }

    std::vector<Search> searches;
    std::vector<Detail> details;

private:
    void OnSearch(const std::shared_ptr<const Morva::Search::SearchRequest>& request,
                  Morva::Search::SearchResultState state, const Morva::Search::SearchResults& results)
    {
        // An answer without a request is still recorded, with an empty query.
        searches.push_back({request, request ? request->query : std::string(), state, results});
    }
    void OnDetail(const std::shared_ptr<const Morva::Search::DetailRequest>& request,
                  Morva::Search::SearchResultState state,
                  const std::shared_ptr<Morva::Search::SearchResultDetail>& detail)
    {
        details.push_back({request, state, detail});
    }
};
}  // namespace InterfaceTest
