/*
 * Filters requests against maps and thins out repeated results of a search pass. The request
 * checks are plain predicates that read the request and the facts handed to them, so they can run
 * before a map is searched. HasParent and EraseDuplicities work on the hits afterwards, the second
 * using the first to leave alone entries tied to a matched parent. Nothing is kept between calls.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/RequestChecks.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"

#include <algorithm>

namespace Search
{
bool CheckRequestMethod(const CSearchRequest& request, CFullTextSearch::Method method)
{
    switch (request.GetMatchMethod())
    {
    case CSearchRequest::ExactOnly:
        return method == CFullTextSearch::Exact;
    case CSearchRequest::FuzzyOnly:
        return method == CFullTextSearch::Fuzzy;
    default:
        return true;
    }
}

bool CheckRequestRegion(const CSearchRequest& request, const Library::CIso& iso, const MapRegion& region)
{
    const std::set<Library::CIso>& countries = request.GetCountryFilter();
    // An empty country set restricts nothing. A filled one must hold the map's code, and the
    // region filter below must still pass as well.
    if (!countries.empty() && !countries.contains(iso))
        return false;
    switch (request.GetRegionFilter())
    {
    case CSearchRequest::Europe:
        return region.m_bEurope;
    case CSearchRequest::America:
        return region.m_bAmerica;
    default:
        return true;
    }
}

bool CheckRequestBoundary(const CSearchRequest& request, const Library::LONGRECT& rect)
{
    const Library::LONGRECT& boundary = request.GetBoundary();
    return !boundary.IsValid() || boundary.Intersects(rect);
}

bool HasParent(SearchData::Type type, const CFullTextSearchResult& result)
{
    const CSearchHierarchyNode* node = result.m_search->hierarchy().node(type);
    if (node == nullptr)
        return false;
    // A parent whose token index is kNone took no word of the search, so it does not count.
    return std::any_of(node->parents.begin(), node->parents.end(),
                       [&result](const CSearchHierarchyNode* parent)
                       { return result.m_attributes->at(parent->type).m_tokenIndex != kNone && !SearchHierarchy::IsUniqueInResults(parent->type); });
}

void EraseDuplicities(const CFTSearchTask& task, SearchData::Type type, std::vector<CFullTextSearchResult>& results)
{
    const Library::LONGPOSITION& position = task.GetRequest().GetPosition();
    const auto unmatchedOfType = [type](const CFullTextSearchResult& result)
    { return result.m_data->getType() == type && !HasParent(type, result); };
    for (size_t i = 0; i < results.size();)
    {
        if (!unmatchedOfType(results[i]))
        {
            ++i;
            continue;
        }
        // i stays put after this erase, as the next result has moved into its place.
        if (position.IsValid() && !results[i].m_search->pack().GetBoundary().IsPointInside(position.lX, position.lY))
        {
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const uint32_t entry = results[i].m_data->m_index;
        // Only later results are compared, so the list's order decides which one stays: entries 7,
        // 9, 7 become 7, 9.
        results.erase(std::remove_if(results.begin() + static_cast<std::ptrdiff_t>(i) + 1, results.end(),
                                     [&](const CFullTextSearchResult& other)
                                     { return unmatchedOfType(other) && other.m_data->m_index == entry; }),
                      results.end());
        ++i;
    }
}
}  // namespace Search
