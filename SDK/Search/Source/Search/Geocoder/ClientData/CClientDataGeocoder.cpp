/*
 * Matches the request's words against one collection of the application's records. Search puts
 * Walk on the pool, and Walk picks the provider and result type of the collection; Matches then
 * pairs each matching record's result with its cost, and BestTier or All makes the answer from
 * those pairs. HasCollection has to come before Walk, which dereferences the collection's provider
 * untested. The job shares the cancel flag with other threads.
 */
#include "Search/Source/Search/Geocoder/ClientData/CClientDataGeocoder.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/ClientData/ClientDataResults.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchRank.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Geo/Geometry.h"

#include <map>
#include <type_traits>

namespace Search
{
namespace
{
constexpr float kMatchLimit = 2.0f;
constexpr size_t kBestTierSize = 3;
constexpr float kContactRankBase = 70.0f;
constexpr float kHistoryRankBase = 150.0f;

using Results = std::vector<std::shared_ptr<CSearchResult>>;

// Both texts feed one word list, so the request's words may be spread over them: "anna grimaldi"
// can match the title "Anna Rossi" with the subtitle "Rue Grimaldi 12".
std::vector<Root::CString> WordsOf(const CClientData& record)
{
    std::vector<Root::CString> words;
    for (const Root::CString* text : {&record.m_title, &record.m_subtitle})
        StringUtils::getTokens(StringUtils::toTrieIndex(*text), words, StringUtils::TOKEN_DELIMITERS_CSTRING);
    return words;
}

template <class TResult, class TData>
std::shared_ptr<TResult> ResultOf(const TData& record, const std::vector<Root::CString>& tokens, float maxCost)
{
    auto result = std::make_shared<TResult>();
    result->m_position = record.m_position;
    result->m_recordPosition = record.m_position;
    result->m_title = record.m_title;
    result->m_subtitle = record.m_subtitle;
    result->m_payload = record.m_payload;
    // Decided at compile time, because the other record and result types lack these two members
    // and would not compile with the assignments.
    if constexpr (std::is_same_v<TResult, CHistorySearchResult>)
    {
        result->m_poiType = record.m_poiType;
        result->m_timestamp = record.m_timestamp;
    }
    // One flag per request word, all false at first; the title's call and then the subtitle's get
    // the same vector.
    std::vector<bool> matched(tokens.size());
    result->m_titleHighlights = StringUtils::ComputeHighlights(result->m_title, tokens, matched, maxCost);
    result->m_subtitleHighlights = StringUtils::ComputeHighlights(result->m_subtitle, tokens, matched, maxCost);
    return result;
}

// The matches of the records, in record order, with their total costs; the walk stops when the task is cancelled.
template <class TResult, class TData>
std::vector<std::pair<float, std::shared_ptr<TResult>>> Matches(const CFTSearchTask& task,
                                                                 const CDataProvider<TData>& provider,
                                                                 const std::vector<Root::CString>& tokens)
{
    std::vector<std::pair<float, std::shared_ptr<TResult>>> matches;
    // The enumerator owns the snapshot that the record pointers point into, so it must outlive the
    // loop; a SetRecords call meanwhile does not change this walk.
    const Root::Enumerator<const TData*> records = provider.GetData();
    for (const TData* record = records->GetNext(); record != nullptr && !task.IsCanceled(); record = records->GetNext())
    {
        float maxCost = 0;
        float totalCost = 0;
        // The total cost orders the matches later, while the largest cost goes on to the
        // highlighting.
        if (StringUtils::ComputeFuzzyMatch(WordsOf(*record), tokens, maxCost, totalCost, true, kMatchLimit))
            matches.emplace_back(totalCost, ResultOf<TResult>(*record, tokens, maxCost));
    }
    return matches;
}

// Every match, unranked.
template <class TResult, class TData>
Results All(const CFTSearchTask& task, const CDataProvider<TData>& provider, const std::vector<Root::CString>& tokens)
{
    Results results;
    // The cost is dropped here, so m_rank keeps its default of 0.
    for (auto& [cost, result] : Matches<TResult>(task, provider, tokens))
        results.push_back(std::move(result));
    return results;
}

// The first three of the lowest cost, ranked by cost and, for a base that counts it, distance.
template <class TResult, class TData>
Results BestTier(const CFTSearchTask& task, const CDataProvider<TData>& provider,
                 const std::vector<Root::CString>& tokens, float base, bool measured)
{
    const CSearchRank rank;
    const Library::LONGPOSITION& from = task.GetRequest().GetPosition();
    // Sorts by cost and keeps equal costs in the order of insertion, so ties stay in record order.
    std::multimap<float, std::shared_ptr<TResult>> byCost;
    for (auto& [cost, result] : Matches<TResult>(task, provider, tokens))
    {
        // The distance counts only if the base asks for it and both positions are valid; otherwise
        // -1 is passed in its place.
        const bool located = measured && from.IsValid() && result->m_position.IsValid();
        const float distance =
            located ? static_cast<float>(Library::Geometry::HaversineDistance(from, result->m_position)) : -1.0f;
        result->m_rank = rank.Compute(cost, distance, base);
        byCost.emplace(cost, std::move(result));
    }
    Results best;
    for (auto& [cost, result] : byCost)
    {
        // Only costs exactly equal to the lowest stay: 0, 0.5, 0.5 gives one result, and four of
        // cost 0 give the first three in record order, even if the fourth has a higher rank.
        // Without matches the body never runs, so begin() is not dereferenced on an empty map.
        if (cost != byCost.begin()->first || best.size() == kBestTierSize)
            break;
        best.push_back(result);
    }
    return best;
}

// The caller must have checked with HasCollection that the provider exists.
Results Walk(CClientDataGeocoder::ECollection collection, const CFTSearchTask& task,
             const CSearchDataProviders& providers, const std::vector<Root::CString>& tokens)
{
    using ECollection = CClientDataGeocoder::ECollection;
    switch (collection)
    {
    case ECollection::History:
        return BestTier<CHistorySearchResult>(task, *providers.m_history, tokens, kHistoryRankBase, true);
    case ECollection::Contacts:
        return BestTier<CContactSearchResult>(task, *providers.m_contacts, tokens, kContactRankBase, false);
    case ECollection::Favorites:
        return All<CFavoriteSearchResult>(task, *providers.m_favorites, tokens);
    case ECollection::CustomPois:
        return All<CCustomPoiSearchResult>(task, *providers.m_customPois, tokens);
    }
    return {};
}

bool HasCollection(CClientDataGeocoder::ECollection collection, const CSearchDataProviders* providers)
{
    using ECollection = CClientDataGeocoder::ECollection;
    if (providers == nullptr)
        return false;
    switch (collection)
    {
    case ECollection::History:
        return providers->m_history != nullptr;
    case ECollection::Contacts:
        return providers->m_contacts != nullptr;
    case ECollection::Favorites:
        return providers->m_favorites != nullptr;
    case ECollection::CustomPois:
        return providers->m_customPois != nullptr;
    }
    return false;
}
}  // namespace

bool CClientDataGeocoder::Searches(const CSearchRequest& request) const
{
    // The same test as in Search, so a geocoder that declines here would also have answered
    // without results.
    return HasCollection(m_collection, request.GetDataProviders().get());
}

// The task must be held by a shared pointer, or shared_from_this throws. The job has its own
// copies of the collection and the words, so it uses neither this geocoder nor the caller's vector
// once queued. A cancelled walk still answers Success, with the matches made so far.
Library::CFuture<CGeocoderSearchResult> CClientDataGeocoder::Search(CFTSearchTask& task,
                                                                   const std::vector<Root::CString>& tokens)
{
    std::shared_ptr<CSearchDataProviders> providers = task.GetRequest().GetDataProviders();
    if (!HasCollection(m_collection, providers.get()))
        return Library::MakeReadyFuture(CGeocoderSearchResult());
    // The work holds the task and the providers: the caller's references may end first.
    return Library::Async("SearchClientData", m_pool,
                          [collection = m_collection, running = task.shared_from_this(), providers, tokens]
                          { return CGeocoderSearchResult{Success, Walk(collection, *running, *providers, tokens)}; });
}
}  // namespace Search
