#pragma once

#include "Core/Search/SearchRequest.h"
#include "Core/Search/SearchResult.h"
#include "Core/Search/SearchResultDetail.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Geocoder/ClientData/ClientData.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include <memory>
#include <vector>

// The geocoder's requests in the engine's form and the engine's answers in the public form. The requests go online
// only while online-map streaming is on. Pure functions of their arguments, on any thread.
namespace Morva::Search
{
// With the application's records.
::Search::CSearchRequest convertRequest(const SearchRequest& request,
                                        std::shared_ptr<::Search::CSearchDataProviders> providers);
// Throws std::invalid_argument for an id whose country is no ISO 3166 code (SearchResultIdConversion.h).
::Search::CDetailRequest convertRequest(const std::shared_ptr<const DetailRequest>& request);

// In the engine's order; a kind the public side does not know is left out. A POI of a deprecated group is kept
// without a group (PoiClassification.h).
SearchResults convertSearchResults(const std::vector<std::shared_ptr<::Search::CSearchResult>>& results);

// Null for no detail or a kind the public side does not know; its POIs as convertSearchResults has them.
std::shared_ptr<SearchResultDetail> convertDetail(const std::shared_ptr<::Search::CMapSearchResultDetail>& detail);
}  // namespace Morva::Search
