#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"

#include <functional>
#include <memory>
#include <vector>

// What a search pass asks of each map and of its results: the request's filters, the removal of category
// entries found in several maps, and the orderings by rank (highest first).
namespace Search
{
class CFTSearchTask;
class CSearchRequest;

// Whether a map is European or American.
struct MapRegion
{
    bool m_bEurope = false;
    bool m_bAmerica = false;
};

bool CheckRequestMethod(const CSearchRequest& request, CFullTextSearch::Method method);
bool CheckRequestRegion(const CSearchRequest& request, const Library::CIso& iso, const MapRegion& region);
// A request without a valid boundary passes every map.
bool CheckRequestBoundary(const CSearchRequest& request, const Library::LONGRECT& rect);
// Whether a parent of the result's type was matched, other than a category or group.
bool HasParent(SearchData::Type type, const CFullTextSearchResult& result);
// Of the results of a category type without a matched parent: with a request position, those of maps that do not
// hold it are dropped, and of each entry the first one stays.
void EraseDuplicities(const CFTSearchTask& task, SearchData::Type type, std::vector<CFullTextSearchResult>& results);

struct CFullTextSearchResultRankComparator
{
    bool operator()(const CFullTextSearchResult& a, const CFullTextSearchResult& b) const
    {
        return a.GetAttributes().m_rank > b.GetAttributes().m_rank;
    }
};
}  // namespace Search
