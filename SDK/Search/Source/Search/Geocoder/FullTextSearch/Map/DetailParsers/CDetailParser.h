#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Search
{
class CDetailRequest;
class CFullTextSearch;
class CFullTextSearchResult;
class CTrieSearchData;

// The loaded maps a detail may come from, in the map geocoder's order. Held while a request runs: a map released
// meanwhile stays readable until its requests have ended.
using SearchMaps = std::vector<std::shared_ptr<CFullTextSearch>>;
// The same, as a view: one map is passed without a list of its own.
using SearchMapsView = std::span<const std::shared_ptr<CFullTextSearch>>;

// The base of the detail parsers, one per index type (and layout): parse builds the detail of one entry of a map,
// Merge that of an entry that is the same in every map (POI categories and groups). Every answer is a future; a
// failure travels inside it.
//
//   Search::CDetailParser::Parse(request, mapGeocoder.GetMaps()).Then(..., Library::InlineExecutor());
class CDetailParser
{
public:
    virtual ~CDetailParser() = default;

    virtual Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                          std::shared_ptr<CTrieSearchData> entry,
                                                          const CDetailRequest& request) const = 0;
    // No detail (state Error) unless the type merges.
    virtual Library::CFuture<CGeocoderDetailResult> Merge(const SearchMaps& maps, const CDetailRequest& request) const;

    // The detail of an offline result id: from its map when the id names one (NotAvailable when that map is not
    // loaded), else merged over the maps of the request's area; NotAvailable without maps. An id of no index type,
    // or of an entry the map does not hold, fails the future with the reason.
    static Library::CFuture<CGeocoderDetailResult> Parse(const CDetailRequest& request, SearchMapsView maps);
    // The detail of the entry the id names in fts.
    static Library::CFuture<CGeocoderDetailResult> CreateDetail(const std::shared_ptr<CFullTextSearch>& fts,
                                                                const CDetailRequest& request);
    // Fills the id of a full-text result: its entry, its parent (may be empty) and its map, but no map for the
    // categories and groups, which every map holds. std::out_of_range when the hierarchy names a type the
    // result has no hit of.
    static void CreateId(const CFullTextSearchResult& result, const std::shared_ptr<CTrieSearchData>& entry,
                         const std::shared_ptr<CTrieSearchData>& parent, COfflineSearchResultId& id);
    // The parser of a type in a pack of that version word; null for a type outside the nine.
    static const CDetailParser* For(uint32_t versionWord, uint32_t type);
};
}  // namespace Search
